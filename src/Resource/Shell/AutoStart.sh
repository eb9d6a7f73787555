#!/bin/sh
#V1.0.10
# Launcher of the MV410 program: ends a running instance, installs a program copy from the
# service folder of a USB stick or a staged upgrade (after its MD5 check), then starts the
# program in the background.
#
# Every path lies under $R, which is empty on the device. A device sandbox sets MV410_SYSROOT,
# and the whole run stays inside it.
R="${MV410_SYSROOT:-}"
MV410File="$R/root/MV410/MV410"
UpgradeDir="$R/root/MV410/Upgrade"

# Replaces $2 by a copy of $1: the copy is written next to it and renamed over it, so a cut in
# power leaves either the old or the new program, never none.
install_program() {
  rm -f "$2.new"
  if cp "$1" "$2.new" && chmod +x "$2.new" && mv -f "$2.new" "$2"; then
    return 0
  fi
  rm -f "$2.new"
  return 1
}

# The first blank-separated field of the value of MV410_MD5 in the staged digest file, read as
# text: the file is never run.
staged_md5() {
  value=""
  [ -f "$UpgradeDir/MD5" ] || return 0
  cr=$(printf '\r')
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%"$cr"}
    line=${line#"${line%%[! 	]*}"}
    case "$line" in
      MV410_MD5=*) value=${line#MV410_MD5=} ;;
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
  calcMd5=$(md5sum "$UpgradeDir/MV410")
  calcMd5=${calcMd5%% *}
  chkMd5=$(staged_md5)
  echo "calcMd5:$calcMd5"
  echo "chkMd5:$chkMd5"
  if [ -n "$calcMd5" ] && [ "$calcMd5" = "$chkMd5" ]; then
    echo "Upgrade MV410"
    installed=0
    if install_program "$UpgradeDir/MV410" "$MV410File"; then
      installed=1
      if [ -d "$UpgradeDir/rootfs" ]; then
        echo "Upgrade rootfs"
        cp -rf "$UpgradeDir/rootfs/." "$R/" || installed=0
      fi
    fi
    sync
    if [ "$installed" = 1 ]; then
      sleep 5
      echo "delete MV410"
      rm -f "$UpgradeDir/MV410"
      echo "delete rootfs"
      rm -rf "$UpgradeDir/rootfs"
      sync
    else
      echo "MV410 install failed, upgrade kept"
    fi
  else
    echo "MV410 file error"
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
