"""Cuts an Ogg Vorbis stream short at an exact sample, as its last page may: the encoder is given what follows a
loop's end, so that the end decodes as well as the middle does, and the stream then says where it stops."""

import struct


def _crc_table():
    table = []
    for byte in range(256):
        value = byte << 24
        for _ in range(8):
            value = ((value << 1) ^ 0x04C11DB7 if value & 0x80000000 else value << 1) & 0xFFFFFFFF
        table.append(value)
    return table


CRC_TABLE = _crc_table()
HEADER = struct.Struct("<4sBBqIII")  # capture, version, flags, granule position, serial, sequence, checksum
END_OF_STREAM = 4


def checksum(page):
    value = 0
    for byte in page:
        value = ((value << 8) & 0xFFFFFFFF) ^ CRC_TABLE[(value >> 24) ^ byte]
    return value


def pages(data):
    """(flags, granule position, serial, the packets that end on the page, whether the last runs on)."""
    at = 0
    while at < len(data):
        capture, _, flags, granule, serial, _, _ = HEADER.unpack_from(data, at)
        if capture != b"OggS":
            raise ValueError("not an Ogg stream")
        count = data[at + 26]
        lacing = data[at + 27 : at + 27 + count]
        at += 27 + count
        pieces, start = [], at
        for length in lacing:
            at += length
            if length < 255:
                pieces.append(data[start:at])
                start = at
        yield flags, granule, serial, pieces, data[start:at]


def page(flags, granule, serial, sequence, packets):
    lacing = b"".join(bytes([255] * (len(packet) // 255) + [len(packet) % 255]) for packet in packets)
    head = HEADER.pack(b"OggS", 0, flags, granule, serial, sequence, 0) + bytes([len(lacing)]) + lacing
    whole = bytearray(head + b"".join(packets))
    struct.pack_into("<I", whole, 22, checksum(whole))
    return bytes(whole)


def cut(data, frames):
    """The stream, ending after `frames` samples. Pages are laid anew from the first audio packet on."""
    packets, ends, serial, pending = [], [], None, b""
    for _, granule, serial, pieces, rest in pages(data):
        if pieces:
            pieces[0] = pending + pieces[0]
            pending = b""
        packets += pieces
        pending += rest
        ends.append((len(packets), granule))
    identity = packets[0]
    if identity[:7] != b"\x01vorbis" or pending:
        raise ValueError("not a whole Vorbis stream")
    short, long = 1 << (identity[28] & 15), 1 << (identity[28] >> 4)
    # An audio packet's second bit picks its block size, as the encoder sets up its two modes. The first packet
    # yields nothing; each later one the overlap of its block with the one before.
    totals, previous, total = [], None, 0
    for packet in packets[3:]:
        size = long if packet[0] & 2 else short
        total += previous // 4 + size // 4 if previous else 0
        totals.append(total)
        previous = size
    for count, granule in ends[:-1]:
        if count > 3 and totals[count - 4] != granule:
            raise ValueError("the stream's block sizes are not as expected")
    last = next(number for number, total in enumerate(totals) if total >= frames)
    header_pages = next(number for number, (count, _) in enumerate(ends) if count == 3) + 1
    out, at = [], 0
    for _ in range(header_pages):
        length = 27 + data[at + 26] + sum(data[at + 27 : at + 27 + data[at + 26]])
        out.append(data[at : at + length])
        at += length
    audio = packets[3 : 3 + last + 1]
    sequence, group, size = header_pages, [], 0
    for number, packet in enumerate(audio):
        group.append(packet)
        size += len(packet)
        if size >= 4000 or len(group) >= 50 or number == last:
            granule = frames if number == last else totals[number]
            out.append(page(END_OF_STREAM if number == last else 0, granule, serial, sequence, group))
            sequence, group, size = sequence + 1, [], 0
    return b"".join(out)
