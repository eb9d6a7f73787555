"""Checks of a whole result message as the hub takes it: the 23-byte header (command 0x03, a
zero byte, twenty reserved zero bytes, the record count) and the JSON text behind it, a bare
array of records whose keys come in a fixed order with fixed JSON types."""
import json

HEADER = 23

# key -> JSON type, in the order the keys must come
SAMPLE = [("SampleNumber", str), ("Name", str), ("PetType", str), ("PetGender", int),
          ("PetAge", str), ("OwnerName", str), ("Kit", str), ("Effectiveness", int),
          ("TestType", str), ("DetectionTime", str)]
PARAMETER = [("ItemAbbr", str), ("ItemFullName", str), ("UpperLimit", float),
             ("LowerLimit", float), ("Result", str), ("ResultTip", int), ("Tagging", float),
             ("Unit", str), ("ReferenceRange", str)]
RECORD = [("RecordID", str), ("SampleInfo", dict), ("ResultParameters", list)]


class Obj(list):
    """A JSON object as its members in order, duplicates included."""


def _pairs(pairs):
    return Obj(pairs)


def _type_ok(value, kind):
    if kind is int:
        return type(value) is int
    if kind is float:
        # A number written with a point (or an exponent): the program writes floats so.
        return type(value) is float
    if kind is dict:
        return isinstance(value, Obj)
    if kind is list:
        return isinstance(value, list) and not isinstance(value, Obj)
    return isinstance(value, kind)


def _check_object(pairs, layout, where, problems):
    if not isinstance(pairs, Obj):
        problems.append("%s: not an object" % where)
        return {}
    keys = [k for k, _ in pairs]
    want = [k for k, _ in layout]
    if keys != want:
        problems.append("%s: keys %s, expected %s" % (where, keys, want))
    values = dict(pairs)
    for key, kind in layout:
        if key in values and not _type_ok(values[key], kind):
            problems.append("%s.%s: %r is not %s" % (where, key, values[key], kind.__name__))
    return values


def check(body):
    """The problems found in a message body (empty when it is right) and what it carried:
    (problems, records as plain dicts, header count)."""
    problems = []
    if len(body) < HEADER:
        return ["body of %d bytes, shorter than the header" % len(body)], [], None
    if body[0] != 0x03:
        problems.append("command 0x%02x" % body[0])
    if any(body[1:22]):
        problems.append("header bytes 1..21 not zero: %s" % body[1:22].hex())
    count = body[22]
    try:
        text = body[HEADER:].decode("utf-8")
    except UnicodeDecodeError as e:
        return problems + ["text not UTF-8: %s" % e], [], count
    if any(c in text for c in " \n\r\t") and not _only_in_strings(text):
        problems.append("white space between tokens")
    try:
        tree = json.loads(text, object_pairs_hook=_pairs)
    except ValueError as e:
        return problems + ["not JSON: %s" % e], [], count
    if not isinstance(tree, list) or isinstance(tree, Obj) or not text.startswith("["):
        return problems + ["not a bare JSON array"], [], count
    if len(tree) != count:
        problems.append("%d records, header count %d" % (len(tree), count))
    records = []
    for i, rec in enumerate(tree):
        where = "record %d" % i
        values = _check_object(rec, RECORD, where, problems)
        sample = values.get("SampleInfo")
        sample_values = _check_object(sample, SAMPLE, where + ".SampleInfo", problems) \
            if sample is not None else {}
        sample_values = dict(sample_values)
        params = []
        plist = values.get("ResultParameters")
        if isinstance(plist, list):
            for j, p in enumerate(plist):
                params.append(_check_object(p, PARAMETER, "%s.ResultParameters[%d]" % (where, j),
                                            problems))
        records.append({"RecordID": values.get("RecordID"), "SampleInfo": sample_values,
                        "ResultParameters": [dict(p) for p in params]})
    return problems, records, count


def _only_in_strings(text):
    """True when every blank or line break of the text lies inside a JSON string."""
    inside = False
    escaped = False
    for c in text:
        if inside:
            if escaped:
                escaped = False
            elif c == "\\":
                escaped = True
            elif c == '"':
                inside = False
        elif c == '"':
            inside = True
        elif c in " \n\r\t":
            return False
    return True
