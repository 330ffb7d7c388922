#!/usr/bin/env python3
"""Writes the converters' seeds for line ends and long lines into
tests/fuzz/corpus/, and the table conversion's seeds of CSV.

Per converter: a file whose lines end in CR alone, CR LF, LF and CR CR LF;
files with a line of 4094, 4095, 4096, 5119, 5120 or 20000 characters between
two short lines, all ended by CR LF; and one with a UTF-8 line exactly as long
as the conversion's line limit. The targets take their
parameters from the end of the input (and the text target its title from the
start), one FuzzedDataProvider call after another; the bytes added here fix
those parameters, so that the file each target writes is exactly the text
meant. Run it again whenever a target changes what it takes from its input.
"""
import os

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus')


def integer(value, low, high):
    """The bytes ConsumeIntegralInRange(low, high) takes to give value."""
    width = 0
    while width < 4 and ((high - low) >> (8 * width)) > 0:
        width += 1
    offset = value - low
    return [(offset >> (8 * (width - 1 - i))) & 0xFF for i in range(width)]


def number(value, low, high):
    """The bytes fuzz::number (and fuzz::count) take to give value in range."""
    return [2] + integer(value, low, high)


# Per target: the bytes before the file, and the parameter bytes in the order
# the target takes them from the end.
def parameters(target, flags):
    if target == 'text_to_html':
        # Text mode, input present, title "Long lines", the valid text colour
        # only, no header or footer, a fresh output, reserved 0.
        return b'Long lines\\|', [1, 1, 1, 0, 0, 0, 3, 0x80, 0, 0, 0] + number(flags, 0, 15)
    if target == 'code_to_html':
        return b'', number(0, 0, 8) + number(4, 1, 8) + number(flags, 0, 15) + [1, 3]
    if target == 'data_to_list':
        # An unordered list of the file's lines.
        return b'', (number(0, 0, 1) + number(0, 0, 5) + number(2, 0, 2) + number(10, 1, 999) +
                     number(1, 0, 1001) + number(0, 0, 3) + number(0, 0, 1) + number(0, 0, 1) +
                     number(flags, 0, 15) + [1, 3])
    # data_to_table: comma separated, padding 1, no colours, the default layout.
    return b'', ([1, 0] + number(1, 0, 12) + number(0, 0, 1) * 3 + [0, 0] + number(-1, -1, 1000) +
                 number(1, 0, 1) + number(1, -1, 100) + number(4, -1, 100) + number(4, -1, 100) +
                 number(flags, 0, 63) + [1, 3])


LINE_PIECES = {
    'text_to_html': 'word-- http://www.example.org/a?b=1&c ',
    'code_to_html': '\tif (a < b) x = "q"; ',
    'data_to_list': '* item one ',
    'data_to_table': '1,two;3\\,x ',
}
LINE_LIMITS = {'text_to_html': 4095, 'code_to_html': 4095, 'data_to_list': 5119, 'data_to_table': 5119}


def long_line(target, characters, accented):
    piece = LINE_PIECES[target]
    if accented:
        piece = piece.replace('e', '\u00e9', 1)
    return (piece * (characters // len(piece) + 1))[:characters]


def write_seed(target, name, text, flags):
    before, taken = parameters(target, flags)
    with open(os.path.join(CORPUS, target, name), 'wb') as seed:
        seed.write(before + text.encode('utf-8') + bytes(reversed(taken)))


for target in LINE_PIECES:
    write_seed(target, 'cr_only_and_mixed.txt', 'one\rtwo\r\nthree\nfour\r\r\nfive', 0)
    for characters in (4094, 4095, 4096, 5119, 5120, 20000):
        text = 'first\r\n' + long_line(target, characters, False) + '\r\nlast\r\n'
        write_seed(target, 'line_%d.txt' % characters, text, 0)
    # Read as UTF-8 (automatic), so that the decoded reader meets its limit.
    limit = LINE_LIMITS[target]
    text = 'first \u00e9\r\n' + long_line(target, limit, True) + '\r\nlast\r\n'
    write_seed(target, 'utf8_line_%d_crlf.txt' % limit, text, 1)

# The table read as CSV (flag 16) with a header row (32), by the automatic
# rule (1) into a page that follows it (4).
CSV = ('\ufeffName,"Smith, John","say ""hi"""\r\n1,"two\r\nlines",<b>&\r\n3,,"open quote,\nx')
write_seed('data_to_table', 'csv_quoted_fields.txt', CSV, 1 | 4 | 16 | 32)

