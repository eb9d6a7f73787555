"""Stand-in for the analyser's controller board and status-lamp board.

Written on its own, from the boards' wire description: nothing here is shared
with the analyser program's codecs, CRC or parsers.
"""
