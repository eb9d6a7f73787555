#!/bin/sh
#V1.0.12
# Launcher of the MV410 program: ends a running instance, installs a program copy from the
# service folder of a USB stick or a staged upgrade (after its MD5 checks), then starts the
# program in the background.
#
# Every path lies under $R, which is empty on the device. A device sandbox sets MV410_SYSROOT,
# and the whole run stays inside it.
#
# A staged upgrade goes in whole or not at all: the overlay (rootfs, listed with the digests of
# its files in rootfs.md5) and the program are checked against the digest file first; then every
# overlay file is written beside its target (T.mv410-new) while the old one is kept as a link
# (T.mv410-old, or T.mv410-none for a target that did not exist), and only then renamed into
# place; the program file goes last and decides. A refusal on the way puts back what was
# renamed and keeps the staged upgrade for the next start. A start cut off anywhere does it
# again from the beginning, which ends the same way.
R="${MV410_SYSROOT:-}"
MV410File="$R/root/MV410/MV410"
UpgradeDir="$R/root/MV410/Upgrade"
OverlayDir="$UpgradeDir/rootfs"
OverlayList="$UpgradeDir/rootfs.md5"

# Replaces $2 by a copy of $1: the copy is written next to it, flushed and renamed over it, so
# a cut in power leaves either the old or the new program, never none.
install_program() {
  rm -f "$2.new"
  if cp "$1" "$2.new" && chmod +x "$2.new" && sync && mv -f "$2.new" "$2"; then
    return 0
  fi
  rm -f "$2.new"
  return 1
}

# The first blank-separated field of the value of key $1 in the staged digest file, read as
# text: the file is never run.
staged_value() {
  value=""
  [ -f "$UpgradeDir/MD5" ] || return 0
  cr=$(printf '\r')
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%"$cr"}
    line=${line#"${line%%[! 	]*}"}
    case "$line" in
      "$1"=*) value=${line#"$1"=} ;;
    esac
  done < "$UpgradeDir/MD5"
  case "$value" in
    \"*\") value=${value#\"}; value=${value%\"} ;;
    \'*\') value=${value#\'}; value=${value%\'} ;;
  esac
  set -f
  # shellcheck disable=SC2086
  set -- $value
  set +f
  printf '%s\n' "${1:-}"
}

file_md5() {
  sum=$(md5sum "$1" 2>/dev/null) || sum=""
  printf '%s\n' "${sum%% *}"
}

# One line of the overlay list: sets $sum and $path, false for a line of any other form.
list_line() {
  sum=${1%%  *}
  path=${1#*  }
  case "$sum" in
    *[!0-9a-f]*) return 1 ;;
  esac
  [ ${#sum} -eq 32 ] || return 1
  case "/$path/" in
    //|*//*|*/./*|*/../*|*.mv410-new/*|*.mv410-old/*|*.mv410-none/*) return 1 ;;
  esac
  case "$path" in
    /*|*\\*) return 1 ;;
  esac
  return 0
}

# The staged overlay is whole: the list has the digest the digest file gives it, every line is
# sound and every listed file has its digest. True without an overlay.
overlay_ok() {
  [ -d "$OverlayDir" ] || return 0
  want=$(staged_value ROOTFS_MD5)
  [ -n "$want" ] && [ -f "$OverlayList" ] || return 1
  [ "$(file_md5 "$OverlayList")" = "$want" ] || return 1
  while IFS= read -r line || [ -n "$line" ]; do
    list_line "$line" || return 1
    [ -f "$OverlayDir/$path" ] || return 1
    [ "$(file_md5 "$OverlayDir/$path")" = "$sum" ] || return 1
  done < "$OverlayList"
  return 0
}

# Makes the folders of $1 that are missing, marking each one it makes (D.mv410-none, before it
# is made) so that an undo can take it away again.
make_folders() {
  [ -z "$1" ] || [ -d "$1" ] && return 0
  [ -e "$1" ] || [ -L "$1" ] && return 1
  make_folders "${1%/*}" || return 1
  : > "$1.mv410-none" && mkdir "$1"
}

# Writes every overlay file beside its target and keeps the old one; false at the first refusal
# of the storage (a folder or file that takes no change) or a file that would replace a folder.
overlay_prepare() {
  while IFS= read -r line || [ -n "$line" ]; do
    list_line "$line" || return 1
    t="$R/$path"
    make_folders "${t%/*}" || return 1
    [ -d "$t" ] && return 1
    rm -f "$t.mv410-new" || return 1
    if [ -e "$t" ]; then
      # A copy of the old file first keeps its mode, as a copy over it would.
      cp "$t" "$t.mv410-new" || return 1
    fi
    cp "$OverlayDir/$path" "$t.mv410-new" || return 1
    if [ ! -e "$t.mv410-old" ] && [ ! -L "$t.mv410-old" ] && [ ! -e "$t.mv410-none" ]; then
      if [ -e "$t" ] || [ -L "$t" ]; then
        # A link, not a copy: the storage refuses it for a file that takes no change.
        ln "$t" "$t.mv410-old" || return 1
      else
        : > "$t.mv410-none" || return 1
      fi
    fi
  done < "$OverlayList"
  sync
}

overlay_commit() {
  while IFS= read -r line || [ -n "$line" ]; do
    list_line "$line" || return 1
    t="$R/$path"
    mv -f "$t.mv410-new" "$t" || return 1
  done < "$OverlayList"
  sync
}

# The folders make_folders made for $1, deepest first.
remove_folders() {
  d=$1
  while [ -n "$d" ] && [ "$d" != "$R" ]; do
    if [ -e "$d.mv410-none" ]; then
      rmdir "$d" 2>/dev/null
      [ -d "$d" ] || rm -f "$d.mv410-none"
    fi
    d=${d%/*}
  done
}

# Puts back every old file the overlay replaced and removes what it added.
overlay_undo() {
  [ -f "$OverlayList" ] || return 0
  while IFS= read -r line || [ -n "$line" ]; do
    list_line "$line" || continue
    t="$R/$path"
    rm -f "$t.mv410-new"
    if [ -e "$t.mv410-old" ] || [ -L "$t.mv410-old" ]; then
      # The target not renamed yet is the kept link itself (-ef: the board's and dash's test).
      # shellcheck disable=SC3013
      if [ "$t" -ef "$t.mv410-old" ]; then
        rm -f "$t.mv410-old"
      else
        mv -f "$t.mv410-old" "$t"
      fi
    elif [ -e "$t.mv410-none" ]; then
      rm -f "$t" && rm -f "$t.mv410-none"
    fi
    remove_folders "${t%/*}"
  done < "$OverlayList"
  sync
}

# After the program went in: the old files are no longer needed.
overlay_done() {
  [ -f "$OverlayList" ] || return 0
  while IFS= read -r line || [ -n "$line" ]; do
    list_line "$line" || continue
    t="$R/$path"
    rm -f "$t.mv410-old" "$t.mv410-none" "$t.mv410-new"
    d=${t%/*}
    while [ -n "$d" ] && [ "$d" != "$R" ]; do
      rm -f "$d.mv410-none"
      d=${d%/*}
    done
  done < "$OverlayList"
}

echo "Start AutoStart.sh"
sleep 5

pids=$(pidof MV410)
if [ -n "$pids" ]; then
  # kill is built into the shell: in a sandbox its stand-in must answer, never the built-in.
  if [ -n "$R" ]; then
    # shellcheck disable=SC2086
    "$R/bin/kill" -9 $pids
  else
    # shellcheck disable=SC2086
    kill -9 $pids
  fi
fi

usbFile=""
if [ -f "$R/mnt/usb/sda1/MV410Admin/MV410" ]; then
  echo "usbPath1"
  usbFile="$R/mnt/usb/sda1/MV410Admin/MV410"
elif [ -f "$R/mnt/usb/sdb1/MV410Admin/MV410" ]; then
  echo "usbPath2"
  usbFile="$R/mnt/usb/sdb1/MV410Admin/MV410"
elif [ -f "$R/mnt/usb/sdc1/MV410Admin/MV410" ]; then
  echo "usbPath3"
  usbFile="$R/mnt/usb/sdc1/MV410Admin/MV410"
fi

if [ -n "$usbFile" ]; then
  install_program "$usbFile" "$MV410File"
  sleep 1
  chmod +x "$MV410File"
elif [ -f "$UpgradeDir/MV410" ]; then
  echo "check md5"
  calcMd5=$(file_md5 "$UpgradeDir/MV410")
  chkMd5=$(staged_value MV410_MD5)
  echo "calcMd5:$calcMd5"
  echo "chkMd5:$chkMd5"
  if [ -n "$calcMd5" ] && [ "$calcMd5" = "$chkMd5" ] && overlay_ok; then
    installed=0
    if [ -d "$OverlayDir" ]; then
      echo "Upgrade rootfs"
      overlay_prepare && overlay_commit && installed=1
    else
      installed=1
    fi
    if [ "$installed" = 1 ]; then
      echo "Upgrade MV410"
      install_program "$UpgradeDir/MV410" "$MV410File" || installed=0
    fi
    if [ "$installed" = 1 ]; then
      sync
      # The mark tells the program that this package's application went in whole.
      printf 'MV410_MD5=%s\n' "$calcMd5" > "$UpgradeDir/Installed"
      sync
      overlay_done
      sleep 5
      # The staged program goes first: once it is gone no start judges the tree again, so a
      # tree cut off half way through its removal cannot make a later start drop the staging,
      # the firmware and the mark with it.
      echo "delete MV410"
      rm -f "$UpgradeDir/MV410"
      sync
      echo "delete rootfs"
      rm -rf "$OverlayDir" "$OverlayList"
      sync
    else
      overlay_undo
      echo "MV410 install failed, upgrade kept"
    fi
  else
    echo "MV410 file error"
    # While the list itself is sound, what an earlier start cut off on the way laid down goes
    # back first.
    listMd5=$(staged_value ROOTFS_MD5)
    [ -n "$listMd5" ] && [ "$(file_md5 "$OverlayList")" = "$listMd5" ] && overlay_undo
    rm -rf "${UpgradeDir:?}"/*
    sync
  fi
fi

# shellcheck disable=SC1091
[ -f "$R/qt5.9.sh" ] && . "$R/qt5.9.sh"

if [ ! -f "$R/etc/pointercal" ]; then
  ts_calibrate
  reboot
  exit 0
fi

LD_LIBRARY_PATH="$R/root/MV410/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export LD_LIBRARY_PATH

# shellcheck disable=SC3045
ulimit -c unlimited
echo "$R/root/MV410/Dump/dump-%e-%t" > "$R/proc/sys/kernel/core_pattern"

echo "Start MV410"
chmod +x "$MV410File"
"$MV410File" &
