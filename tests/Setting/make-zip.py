#!/usr/bin/python3
"""Writes a zip archive for the upgrade page's tests, member by member, with names as given
(also ones a packer would not write):

    make-zip.py OUT NAME=FILE ...     a member NAME holding the bytes of FILE (stored)
    make-zip.py OUT NAME@TARGET ...   a member NAME that is a symbolic link to TARGET
    make-zip.py OUT NAME/ ...         a folder member
"""
import sys
import zipfile


def main():
    out = sys.argv[1]
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_STORED) as archive:
        for member in sys.argv[2:]:
            if '=' in member:
                name, path = member.split('=', 1)
                info = zipfile.ZipInfo(name, (2026, 1, 1, 0, 0, 0))
                info.create_system = 3
                info.external_attr = 0o100644 << 16
                with open(path, 'rb') as source:
                    archive.writestr(info, source.read())
            elif '@' in member:
                name, target = member.split('@', 1)
                info = zipfile.ZipInfo(name, (2026, 1, 1, 0, 0, 0))
                info.create_system = 3
                info.external_attr = 0o120777 << 16
                archive.writestr(info, target)
            else:
                info = zipfile.ZipInfo(member, (2026, 1, 1, 0, 0, 0))
                info.create_system = 3
                info.external_attr = (0o040755 << 16) | 0x10
                archive.writestr(info, b'')


if __name__ == '__main__':
    main()
