#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

The targets read their inputs with libFuzzer's FuzzedDataProvider, which
takes whole numbers from the end of the input and byte runs from its start;
Input below builds inputs the same way, so each seed says what it is."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


class Input:
    def __init__(self):
        self.front = b""
        self.tail = []  # bytes in the order they are taken from the end

    def number(self, value, low, high):
        span = high - low
        count = (span.bit_length() + 7) // 8
        value -= low
        self.tail += [(value >> (8 * (count - 1 - i))) & 255 for i in range(count)]
        return self

    def flag(self, value):
        return self.number(1 if value else 0, 0, 255)

    def bytes(self, data):
        self.front += data
        return self

    def build(self):
        return self.front + bytes(reversed(self.tail))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


CELLS = 33 * 25


def ring_map(start_one=(5, 6), start_two=(27, 18), open_ring=False):
    cells = bytearray(CELLS)
    for r in range(25):
        for c in range(33):
            if not open_ring and (r in (0, 24) or c in (0, 32)):
                cells[c + 33 * r] = 1
    if start_one:
        cells[start_one[0] + 33 * start_one[1]] = 2
    if start_two:
        cells[start_two[0] + 33 * start_two[1]] = 3
    return bytes(cells)


DEFAULT_TABLE = b"".join(
    name.ljust(8).encode() + b"%08d\r\n" % score
    for name, score in zip(["TRACY", "BOBBY", "LOUIS"] * 4, range(200000, 0, -20000)))

# --- text files ---
write("fuzz_text_file", "crlf", DEFAULT_TABLE[:36])
write("fuzz_text_file", "lone_lf", b"one\ntwo\rthree\r\n\r\nfive")
write("fuzz_text_file", "eof_mark", b"before\x1a\r\nafter\r\n")
write("fuzz_text_file", "long_lines", b"x" * 300 + b"\r\n" + b"y" * 255 + b"\r\n" + b"z" * 256 + b"\r" + b"\n" * 3)
write("fuzz_text_file", "cr_at_buffer_edge", b"a" * 511 + b"\r\n" + b"b" * 510 + b"\r\n\x1a")
write("fuzz_text_file", "empty", b"")

# --- SPEED.DAT and the speed screen: keys first, then the file ---
for name, keys, text in [("default", b"", b"170"), ("steps", b"+++--\r", b"170"), ("negative", b"-\r", b"  -5"),
                         ("four_digits", b"\x00-\r", b"1700"), ("short_line", b"+\r", b"9\r\n99"),
                         ("eof_first", b"+\r", b"\x1a300"), ("letters", b"", b"abc"), ("empty", b"", b""),
                         ("top", b"++\r", b"300"), ("bottom", b"--\r", b"0")]:
    write("fuzz_speed_file", name, Input().number(len(keys), 0, 48).bytes(keys).bytes(text).build())

# --- TOP 10.DAT: spelling, score, player, fallback place, name keys, file ---
def table_seed(name, text, score, keys=b"ANNA\r", player=1, spelling=0, place=10):
    data = (Input().number(spelling, 0, 2).number(score, -2**31, 2**31 - 1).flag(player == 2)
            .number(place, 1, 10).number(len(keys), 0, 24).bytes(keys).bytes(text).build())
    write("fuzz_hiscore_file", name, data)

table_seed("default_place_ten", DEFAULT_TABLE, 20001)
table_seed("default_first", DEFAULT_TABLE, 200001, b"ab\x08cd\x00K\r", 2, 1)
table_seed("not_qualified", DEFAULT_TABLE, 20000, b"\r", 1, 2, 4)
table_seed("lone_lf", DEFAULT_TABLE.replace(b"\r\n", b"\n"), 5)
table_seed("eof_mark", DEFAULT_TABLE[:90] + b"\x1a" + DEFAULT_TABLE[90:], 150000)
table_seed("long_lines", b"".join(l[:16] + b"x" * 284 + b"\r\n" for l in DEFAULT_TABLE.split(b"\r\n")[:10]), 99)
table_seed("short_and_few", b"AB 12\r\n\r\nLONGERNAME123456789\r\n", 1)
table_seed("many_lines", DEFAULT_TABLE * 2, 100000000, b"12345678901\r")
table_seed("not_numbers", DEFAULT_TABLE.replace(b"00020000", b"  20 000").replace(b"00200000", b"-0000001"), 0)
table_seed("empty", b"", -5, b"\x1a\x1b\t\r")

# --- grid files: mode, then the reshaped file or the map, then the steps ---
def steps(seed, count=12):
    seed.number(1, 1, 3).number(2, 1, 3).number(0, 0, 10).number(count, 0, 40)
    for i in range(count):
        seed.flag(i % 2).number(i % 4, 0, 3)
    return seed

write("fuzz_grid_files", "built", steps(Input().number(2, 0, 2).number(0, 0, CELLS)).build())
write("fuzz_grid_files", "ring", steps(Input().number(2, 0, 2).number(CELLS, 0, CELLS).bytes(ring_map())).build())
write("fuzz_grid_files", "starts_on_edges",
      steps(Input().number(2, 0, 2).number(CELLS, 0, CELLS).bytes(ring_map((0, 0), (32, 24), True))).build())
write("fuzz_grid_files", "no_start_cells",
      Input().number(2, 0, 2).number(CELLS, 0, CELLS).bytes(ring_map(None, None)).build())
write("fuzz_grid_files", "full_board", steps(Input().number(2, 0, 2).number(CELLS, 0, CELLS)
                                           .bytes(bytes([1] * 200 + [2] + [1] * 400 + [3] + [1] * 223))).build())
for name, mode, length in [("sprites_exact", 0, 26079), ("sprites_short", 0, 26078), ("sprites_empty", 0, 0),
                           ("levels_exact", 1, 12687), ("levels_short", 1, 12686), ("levels_long", 1, 40000)]:
    write("fuzz_grid_files", name, Input().number(mode, 0, 2).number(length, 0, 40000).number(0, 0, 4096).build())

# --- a whole game: table kind, speed, keys per poll, pace, map, then the keys ---
F1, F2, F3 = b"\x00;", b"\x00<", b"\x00="
UP, DOWN, LEFT, RIGHT = b"\x00H", b"\x00P", b"\x00K", b"\x00M"


def game_seed(name, keys, map_cells=b"", everyone=False, speed=170, burst=1, gap=40):
    data = (Input().flag(everyone).number(speed, 0, 999).number(burst, 0, 4).number(gap, 0, 400)
            .number(len(map_cells), 0, CELLS).bytes(map_cells).bytes(keys).build())
    write("fuzz_game", name, data)


game_seed("quit", b"5")
game_seed("solo", b"1" + F1 + b" " + UP + RIGHT + DOWN + LEFT + b"p" + b"x" * 3 + b"p" + b" " * 8 + b"\r\x1b")
game_seed("duo", b"2" + F2 + F2 + F3 + b" " + UP + b"s" + b"d" + DOWN + b" " * 8 + b"\r5")
game_seed("duo_escape", b"2" + F1 + F3 + b" " + b"\x1b" + b"\r5", speed=300, burst=2, gap=1)
game_seed("speed_menu", b"3+++---\x00-\r4x\r5", speed=301)
game_seed("enter_table", b"1\x1bAB\x08C\x00K\x1a\r\r" + b"2;\x1b\r\r\r5", everyone=True)
game_seed("no_start_cells", b"5", ring_map(None, None))
game_seed("open_ring_edges", b"1" + F1 + b" " * 20 + b"2" + F2 + F3 + b" " * 20, ring_map((0, 12), (32, 12), True))
game_seed("crowded", b"1" + F3 + b" " * 10 + UP * 3, bytes([1] * 300 + [2] + [0] * 100 + [3] + [1] * 423), burst=0, gap=0)

# --- the real keyboard: operations and numbers from the end, texts from the start ---
def key_ops(*ops):
    seed = Input()
    for op in ops:
        seed.number(op[0], 0, 6)
        if op[0] == 0:  # a press: key, scan code and modifiers from the target's tables
            seed.number(op[1], 0, 38).number(op[2], 0, 8).number(op[3], 0, 8)
        elif op[0] == 2:  # typed text
            seed.bytes(op[1])
        elif op[0] == 6:  # a flood of letters
            seed.number(op[1], 0, 200)
    return seed.build()


write("fuzz_real_keys", "presses_and_reads",
      key_ops((0, 5, 0, 0), (0, 10, 0, 0), (5,), (0, 19, 0, 1), (5,), (0, 20, 0, 2), (2, b"q"), (4,), (5,)))
write("fuzz_real_keys", "flood", key_ops((6, 200), (5,), (6, 40), (0, 0, 0, 0), (5,)))
write("fuzz_real_keys", "typed_text", key_ops((2, b"AltGr@"), (0, 26, 0, 2), (2, b"@"), (3,), (2, b"x"), (5,)))
# Shift, Ctrl and Alt with F5, Ctrl+Break, Shift with the keypad under Num Lock, and code page 437 text.
write("fuzz_real_keys", "modifiers_and_text",
      key_ops((0, 32, 0, 4), (0, 32, 0, 3), (0, 32, 0, 1), (0, 33, 0, 3), (5,), (0, 28, 6, 8), (0, 28, 7, 3),
              (2, "\u00e9\u20ac\u00df".encode()), (5,)))

# --- recordings: a small whole one, and a few near misses ---
RECORDING = b"""GLIMBOS RECORDING 1
version 1.18
sprites 0123456789abcdef
levels fedcba9876543210
graphics yes
start speed "170"
start table "TRACY   00001000\\r\\n"
start table "B\\xe9BBY   00000500\\r\\n"
inputs
key 1 0
key 2 59
clock 3 12:00:00.00
yes 7
key 8 32
clock 9 23:59:59.99 x40
outputs
tone 2 1000
surface 1 2 00000000000000aa
tone 2 off
final speed "171"
final table missing
end 60 40 exit 0
"""
write("fuzz_recording", "whole", RECORDING)
write("fuzz_recording", "crlf", RECORDING.replace(b"\n", b"\r\n# note\r\n"))
write("fuzz_recording", "cut_short", RECORDING[:-20])
write("fuzz_recording", "other_format", RECORDING.replace(b"RECORDING 1", b"RECORDING 2"))
write("fuzz_recording", "no_graphics", RECORDING.replace(b"graphics yes", b"graphics no")
      .replace(b'start speed "170"', b"start speed missing"))

# --- the pads: a GUID and a mapping file, then pad events ---
PAD = bytes([0x03, 0x00, 0x12, 0x34, 0x5e, 0x04, 0x00, 0x00, 0x8e, 0x02, 0x00, 0x00, 0x14, 0x01, 0x00, 0x00])
MAPPINGS = (b"# the player's own\n030000005e0400008e02000014010000,A pad,a:b0,platform:Linux,\r\n"
            b"default,Any,a:b0,platform:Linux,\nxinput,X,a:b0,\n050000005e0400008e02000014010000,Other,a:b0,\n"
            b"030012345e0400008e02000010010000,Same,b:b1,platform:Linux,")


def pad_ops(mappings, *ops):
    seed = Input()
    for byte in PAD:
        seed.number(byte, 0, 255)
    seed.number(len(mappings), 0, 2048).bytes(mappings)
    for op in ops:
        seed.number(op[0], -1, 2).number(op[1], 0, 6)  # the seat, then what happens
        if op[1] in (0, 1):  # plugged in or out: the pad's id
            seed.number(op[2], 0, 3)
        elif op[1] == 2:  # a button
            seed.number(op[2], 0, 16)
        elif op[1] == 3:  # an axis moved
            seed.number(op[2], 0, 5).number(op[3], -32768, 32767)
        elif op[1] == 4:  # a reading: buttons held, stick, triggers
            seed.number(op[2], 0, 2**32 - 1)
            for value in op[3:7]:
                seed.number(value, -32768, 32767)
        elif op[1] == 5:  # what the keys steer
            seed.number(op[2], 0, 3)
        else:  # the keyboard types
            seed.number(op[2], 0, 255)
    return seed.build()


UP_, DOWN_, LEFT_, RIGHT_ = 11, 12, 13, 14  # the d-pad in SDL's order
write("fuzz_pads", "name_typed", pad_ops(MAPPINGS, (0, 0, 1), (0, 5, 3), (0, 2, UP_), (0, 2, UP_), (0, 2, RIGHT_),
                                         (0, 2, DOWN_), (0, 2, LEFT_), (0, 2, LEFT_), (0, 3, 1, 30000), (0, 2, 6),
                                         (0, 2, 0), (0, 5, 3), (0, 6, 120), (0, 2, UP_), (0, 2, 0)))
write("fuzz_pads", "play_and_read", pad_ops(MAPPINGS, (0, 0, 2), (0, 0, 3), (0, 5, 2), (1, 2, DOWN_),
                                            (0, 3, 0, -30000), (0, 3, 4, 32767), (1, 4, 1 << 12 | 1 << 9, 0, 20000,
                                                                                   0, 30000),
                                            (0, 1, 2), (0, 5, 1), (1, 4, 0, 0, 0, 0, 0), (0, 5, 0), (0, 2, UP_)))
write("fuzz_pads", "empty", pad_ops(b""))
