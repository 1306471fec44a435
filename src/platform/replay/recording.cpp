/*
 * Turns a Recording into text and back, and computes the hashes of data files and surfaces.
 * WriteRecording appends the sections in a fixed order, and ReadRecording takes them in that same
 * order through one Reader, which holds the current line. A reading step finds its first line
 * already loaded, checks and stores it, and leaves the reader on the first line it did not use.
 * The first step to fail leaves its message in the Reader and ends the chain. A ClockRun passes
 * from the inputs to the end line, because the last clock reading's repeats can be checked only
 * there.
 */
#include "platform/replay/recording.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "base/version.h"

namespace {

// The 64-bit FNV prime. Another value would change each hash, and those in stored recordings would
// no longer match.
constexpr uint64_t FnvPrime = 1099511628211ull;
// Used for writing and in the error message; ReadHeader tests the two words on their own, so a
// change here needs one there.
constexpr char Magic[] = "GLIMBOS RECORDING";
// Far more calls or checkpoints than any game makes (a day on the table
// screen makes a few hundred million), and few enough that a replay of a
// made-up recording still ends within minutes and no sum overflows.
constexpr int64_t MostCalls = 1'000'000'000LL;
// The releases whose recordings of this format every later version plays
// (docs/recording.md, tests/recordings/VERSION/). Each release adds its
// own; none is ever taken out.
constexpr const char* KeptVersions[] = {"1.18"};
// Bytes of a file line that has no line end yet, per written line.
constexpr size_t ChunkBytes = 64;

// FNV-1a, a byte at a time.
uint64_t FoldBytes(uint64_t hash, const uint8_t* bytes, size_t size) {
  // The byte goes in before the multiplication, and the product wraps at 64 bits, which unsigned
  // arithmetic defines.
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * FnvPrime;
  return hash;
}

// --- writing ---

void AppendQuoted(std::string& out, const char* bytes, size_t size) {
  out += '"';
  for (size_t i = 0; i < size; ++i) {
    // Unsigned, so that byte 0x80 is written as \x80; a negative char would be widened to ffffff80
    // and not fit in hex.
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
    } else {
      char hex[8];
      // Two lowercase digits each time: Quoted takes exactly two, and HexDigit knows no capitals.
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    }
  }
  out += '"';
}

// One line per line of the file, so a changed table line is one changed
// line of the recording; long runs without a line end are cut.
void AppendFile(std::string& out, const char* key, const RecordedFile& file) {
  if (!file.present) {
    out += key;
    out += " missing\n";
    return;
  }
  size_t from = 0;
  // Runs at least once, so a file that is present but empty gives one line with an empty quoted
  // text and stays distinct from a missing one.
  do {
    // The line end looked for within the chunk only: a line of megabytes
    // is not searched again for each of its chunks.
    const size_t most = std::min(ChunkBytes, file.bytes.size() - from);
    const void* lineEnd = std::memchr(file.bytes.data() + from, '\n', most);
    // The line end belongs to its chunk, hence the + 1. Without one, 150 bytes become chunks of
    // 64, 64 and 22.
    const size_t end = lineEnd == nullptr ? from + most : static_cast<const char*>(lineEnd) - file.bytes.data() + 1;
    out += key;
    out += ' ';
    AppendQuoted(out, file.bytes.data() + from, end - from);
    out += '\n';
    from = end;
  } while (from < file.bytes.size());
}

void AppendLine(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AppendLine(std::string& out, const char* format, ...) {
  // Text beyond 159 characters is cut off without a sign. File lines therefore go through
  // AppendFile, where 64 bytes can grow to 256 characters of escapes.
  char line[160];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  out += line;
  out += '\n';
}

// --- reading ---

// The words of one line, read from the left.
struct Line {
  const char* at;
  const char* end;
  int number;
};

// Takes the word only when a space or the line's end follows, so "key" does not match "keys", and
// takes that one space with it. On false the line has not moved, which lets a caller try one word
// after another. The word may hold a space itself, as "start speed" does.
bool Word(Line& line, const char* word) {
  const size_t length = std::strlen(word);
  if (static_cast<size_t>(line.end - line.at) < length || std::memcmp(line.at, word, length) != 0) return false;
  const char* after = line.at + length;
  if (after != line.end && *after != ' ') return false;
  line.at = after == line.end ? after : after + 1;
  return true;
}

bool AtEnd(const Line& line) { return line.at == line.end; }

// Reads digits only, at least one and without a sign. The limit is tested after each digit, so a
// long run of digits cannot overflow: with most at 255, "99999" stops at 999. On false the line
// has not moved, but value has been overwritten.
bool Number(Line& line, int64_t& value, int64_t most) {
  const char* c = line.at;
  value = 0;
  while (c != line.end && *c >= '0' && *c <= '9') {
    value = value * 10 + (*c - '0');
    if (value > most) return false;
    ++c;
  }
  if (c == line.at || (c != line.end && *c != ' ')) return false;
  line.at = c == line.end ? c : c + 1;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Takes exactly 16 lowercase digits, the highest first, each pushing the earlier ones up by four
// bits. The length is tested first because the loop reads line.at[i] without looking at the end.
bool Hash(Line& line, uint64_t& value) {
  if (line.end - line.at < 16) return false;
  value = 0;
  for (int i = 0; i < 16; ++i) {
    const int digit = HexDigit(line.at[i]);
    if (digit < 0) return false;
    value = value << 4 | static_cast<uint64_t>(digit);
  }
  if (line.at + 16 != line.end && line.at[16] != ' ') return false;
  line.at += line.at + 16 == line.end ? 16 : 17;
  return true;
}

// Reads two characters without a bounds check, so the caller has to make sure they are there. The
// value is stored even when it is above most.
bool TwoDigits(const char* at, int most, uint8_t& value) {
  if (at[0] < '0' || at[0] > '9' || at[1] < '0' || at[1] > '9') return false;
  const int number = (at[0] - '0') * 10 + (at[1] - '0');
  value = static_cast<uint8_t>(number);
  return number <= most;
}

bool Time(Line& line, TimeOfDay& time) {
  const char* at = line.at;
  // The form is HH:MM:SS.hh: 11 characters, marks at 2, 5 and 8, numbers at 0, 3, 6 and 9. The
  // length test has to stay first, as everything after it indexes freely.
  if (line.end - at < 11 || at[2] != ':' || at[5] != ':' || at[8] != '.') return false;
  if (!TwoDigits(at, 23, time.hours) || !TwoDigits(at + 3, 59, time.minutes) || !TwoDigits(at + 6, 59, time.seconds) ||
      !TwoDigits(at + 9, 99, time.hundredths))
    return false;
  if (at + 11 != line.end && at[11] != ' ') return false;
  line.at += at + 11 == line.end ? 11 : 12;
  return true;
}

// The rest of the line as one quoted text, appended to bytes.
bool Quoted(Line& line, std::string& bytes) {
  const char* c = line.at;
  if (c == line.end || *c++ != '"') return false;
  while (c != line.end && *c != '"') {
    if (*c != '\\') {
      // Bytes outside printable ASCII are refused when they stand bare, since the writer gives
      // them as escapes.
      if (static_cast<uint8_t>(*c) < 0x20 || static_cast<uint8_t>(*c) >= 0x7F) return false;
      bytes += *c++;
      continue;
    }
    // A backslash as the last character has nothing left to escape.
    if (++c == line.end) return false;
    const char escape = *c++;
    if (escape == '"' || escape == '\\') {
      bytes += escape;
    } else if (escape == 'r') {
      bytes += '\r';
    } else if (escape == 'n') {
      bytes += '\n';
    } else if (escape == 'x') {
      if (line.end - c < 2 || HexDigit(c[0]) < 0 || HexDigit(c[1]) < 0) return false;
      bytes += static_cast<char>(HexDigit(c[0]) * 16 + HexDigit(c[1]));
      c += 2;
    } else {
      return false;
    }
  }
  // The loop stops at a closing quote or at the line's end; the latter means the quote is missing.
  if (c == line.end) return false;
  line.at = c + 1;
  return AtEnd(line);
}

// Splits the text into lines, skipping comments and blank lines.
struct Lines {
  const char* at;
  const char* end;
  int number = 0;
};

bool NextLine(Lines& lines, Line& line, std::string& problem) {
  while (lines.at != lines.end) {
    const char* start = lines.at;
    const char* lineEnd = static_cast<const char*>(std::memchr(start, '\n', lines.end - start));
    // Comments and blank lines are counted too, so the numbers in messages are those an editor
    // shows.
    ++lines.number;
    if (lineEnd == nullptr) {
      problem = "line " + std::to_string(lines.number) + " has no line end: the recording is cut short";
      return false;
    }
    lines.at = lineEnd + 1;
    // A carriage return before the line end is dropped, so a text with CRLF line ends reads the
    // same. None of a file's own bytes is lost by it, as the writer escapes those.
    const char* textEnd = lineEnd > start && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
    if (textEnd == start || *start == '#') continue;
    line = {start, textEnd, lines.number};
    return true;
  }
  // The end of the text is no failure here. It gives an empty line at lines.end, which
  // Reader::Next knows as the end; a line from the text is never empty, because blank ones are
  // skipped.
  line = {lines.end, lines.end, lines.number + 1};
  return true;
}

// Fields are one space apart, with none before the first or after the
// last; a quoted text keeps its own spaces.
bool SpacedByOne(const Line& line) {
  bool quoted = false;
  for (const char* c = line.at; c != line.end; ++c) {
    if (quoted) {
      // The character after a backslash is stepped over, so an escaped quote does not end the
      // quoted text.
      if (*c == '\\' && c + 1 != line.end) ++c;
      else if (*c == '"') quoted = false;
    } else if (*c == '"') {
      quoted = true;
    } else if (*c == ' ' && (c == line.at || c + 1 == line.end || c[1] == ' ')) {
      return false;
    }
  }
  return true;
}

// The state the reading steps share. Steps such as ReadInputs take words off a copy of line, so
// the line held here still starts at its first character when a step needs it again.
struct Reader {
  Lines lines;
  Line line;
  bool ended = false;  // the text has no more lines
  std::string problem;

  // The first line is held to being a recording's before its spaces.
  bool Next(bool spaced = true) {
    if (!NextLine(lines, line, problem)) return false;
    ended = line.at == lines.end && line.end == lines.end;
    if (spaced && !ended && !SpacedByOne(line))
      return Fail("the fields of a line are one space apart, with none at either end");
    return true;
  }
  // Returns false so that a step can fail in one return statement. Once the text has run out, what
  // is ignored and the message speaks of a cut recording, which is why ReadInputs and ReadOutputs
  // can pass an empty one.
  bool Fail(const std::string& what) {
    if (ended) {
      problem = "the recording ends before its end line: it is cut short";
    } else {
      problem = "line " + std::to_string(line.number) + ": " + what;
    }
    return false;
  }
};

// "KEY missing" or one or more "KEY "text"" lines.
bool ReadFile(Reader& reader, const char* key, RecordedFile& file) {
  const std::string want = std::string("expected \"") + key + "\"";
  Line line = reader.line;
  if (reader.ended || !Word(line, key)) return reader.Fail(want);
  if (Word(line, "missing")) {
    if (!AtEnd(line)) return reader.Fail(want + " missing, with nothing after it");
    file = RecordedFile();
    return reader.Next();
  }
  file.present = true;
  file.bytes.clear();
  // Joins the texts of all lines in a row that have this key. The first line with another key ends
  // the file and stays current for the next step.
  do {
    if (!Quoted(line, file.bytes)) return reader.Fail(std::string("the text of \"") + key + "\" is no quoted text");
    if (file.bytes.size() > RecordingLimit) return reader.Fail("the file is too long");
    if (!reader.Next()) return false;
    line = reader.line;
  } while (!reader.ended && Word(line, key));
  return true;
}

bool ReadHeader(Reader& reader, Recording& recording) {
  Line line = reader.line;
  int64_t format = 0;
  if (reader.ended || !Word(line, "GLIMBOS") || !Word(line, "RECORDING") || !Number(line, format, 1'000'000) ||
      !AtEnd(line))
    return reader.Fail(std::string("this is no GLIMBOS recording (its first line is not \"") + Magic + " N\")");
  if (format != RecordingFormat) {
    // Whatever else a later format changes, its version line comes next.
    std::string by = "an unknown version of GLIMBOS";
    if (reader.Next() && !reader.ended && Word(reader.line, "version") && !AtEnd(reader.line) &&
        reader.line.end - reader.line.at <= 32)
      by = "GLIMBOS " + std::string(reader.line.at, reader.line.end);
    // Set directly, over anything the Next above left: Fail would put a line number in front, or
    // call the recording cut short if the text ended after its first line.
    reader.problem = "recorded by " + by + " in format " + std::to_string(format) + "; this is GLIMBOS " +
                     GlimbosVersion + ", which reads format " + std::to_string(RecordingFormat);
    return false;
  }
  if (!reader.Next()) return false;
  line = reader.line;
  if (reader.ended || !Word(line, "version") || AtEnd(line) || line.end - line.at > 32)
    return reader.Fail("expected \"version\" and the game's version");
  recording.version.assign(line.at, line.end);
  // A byte from 0x80 up is refused either way: where char is signed it is negative and fails the
  // first test, otherwise the second.
  for (char c : recording.version)
    if (c <= ' ' || c >= 0x7F) return reader.Fail("the game's version is no plain word");
  for (auto [key, hash] :
       {std::pair<const char*, uint64_t*>{"sprites", &recording.sprites}, {"levels", &recording.levels}}) {
    if (!reader.Next()) return false;
    line = reader.line;
    if (reader.ended || !Word(line, key) || !Hash(line, *hash) || !AtEnd(line))
      return reader.Fail(std::string("expected \"") + key + "\" and 16 hexadecimal digits");
  }
  if (!reader.Next()) return false;
  line = reader.line;
  if (reader.ended || !Word(line, "graphics") || !(Word(line, "yes") || Word(line, "no")) || !AtEnd(line))
    return reader.Fail("expected \"graphics yes\" or \"graphics no\"");
  // The copy's words are used up, so the whole line is looked at: "graphics " is 9 characters,
  // which makes index 9 the first letter of yes or no.
  recording.graphics = reader.line.at[9] == 'y';
  if (!reader.Next()) return false;
  return ReadFile(reader, "start speed", recording.startSpeed) && ReadFile(reader, "start table", recording.startTable);
}

// Holds the current line to being the name alone, then moves to the section's first entry.
bool Section(Reader& reader, const char* name) {
  Line line = reader.line;
  if (reader.ended || !Word(line, name) || !AtEnd(line)) return reader.Fail(std::string("expected \"") + name + "\"");
  return reader.Next();
}

// The clock reading whose repeats are still to come: they fall on calls
// no entry lists, all before the next clock reading or the end.
struct ClockRun {
  int line = 0;
  // Begins as a reading at call 0 without repeats, so RunFits passes when the first clock line
  // comes, whatever entries stand before it.
  int64_t call = 0, count = 1;
  int64_t listed = 0;  // entries since it
};

// The count includes the listed reading itself, so count - 1 calls need room. With a reading at
// call 10, one key after it and the next clock at 15, the room is 15 - 10 - 1 - 1 = 3: x4 fits and
// x5 does not.
bool RunFits(Reader& reader, const ClockRun& run, int64_t nextCall, const char* before) {
  const int64_t room = nextCall - run.call - 1 - run.listed;
  if (run.count - 1 <= room) return true;
  reader.problem = "line " + std::to_string(run.line) + ": a clock reading repeated " + std::to_string(run.count) +
                   " times, but only " + std::to_string(room) + " calls that no entry lists come before " + before;
  return false;
}

// Reads entries until a line starts with none of the three words; that line has to be "outputs".
bool ReadInputs(Reader& reader, Recording& recording, ClockRun& run) {
  int64_t last = 0;
  for (;;) {
    Line line = reader.line;
    if (reader.ended) return reader.Fail("");
    RecordedInput input;
    int64_t value = 0;
    if (Word(line, "key")) {
      input.kind = InputKind::Key;
      if (!Number(line, input.call, MostCalls) || !Number(line, value, 255) || !AtEnd(line))
        return reader.Fail("expected \"key CALL BYTE\", a byte from 0 to 255");
      input.byte = static_cast<uint8_t>(value);
    } else if (Word(line, "yes")) {
      input.kind = InputKind::Yes;
      if (!Number(line, input.call, MostCalls) || !AtEnd(line)) return reader.Fail("expected \"yes CALL\"");
    } else if (Word(line, "clock")) {
      input.kind = InputKind::Clock;
      if (!Number(line, input.call, MostCalls) || !Time(line, input.time))
        return reader.Fail("expected \"clock CALL HH:MM:SS.hh\", a time of day");
      // The repeat may be left out. The comma makes the step over the x happen before Number
      // reads, and x1 is refused because a single reading is written without a repeat.
      if (!AtEnd(line) &&
          (*line.at != 'x' || (++line.at, !Number(line, input.count, MostCalls)) || input.count < 2 || !AtEnd(line)))
        return reader.Fail("a clock reading's repeat is \"xN\", N from 2 up");
    } else {
      return Section(reader, "outputs");
    }
    // As last starts at 0, an entry for call 0 is refused too; calls count from 1.
    if (input.call <= last) return reader.Fail("the call numbers of the inputs must rise");
    last = input.call;
    if (input.kind == InputKind::Clock) {
      // Only now is the number of entries since the earlier reading final, so its run is checked
      // here, before it is replaced. The last run is left for ReadEnd.
      if (!RunFits(reader, run, input.call, "the next clock reading")) return false;
      run = {reader.line.number, input.call, input.count, 0};
    } else {
      ++run.listed;
    }
    recording.inputs.push_back(input);
    if (!reader.Next()) return false;
  }
}

// A line that is neither tone nor surface ends the section without an error; the ReadFile that
// follows holds it to being "final speed".
bool ReadOutputs(Reader& reader, Recording& recording) {
  int64_t lastCalls = 0, lastCheckpoint = 0;
  for (;;) {
    Line line = reader.line;
    if (reader.ended) return reader.Fail("");
    RecordedOutput output;
    if (Word(line, "tone")) {
      int64_t frequency = 0;
      if (!Number(line, output.calls, MostCalls) ||
          !(Word(line, "off") || (Number(line, frequency, 65535) && frequency > 0)) || !AtEnd(line))
        return reader.Fail("expected \"tone CALLS FREQUENCY\" (1 to 65535) or \"tone CALLS off\"");
      // Still 0 for "off". A written 0 was refused above, so each silence has one spelling, the
      // one WriteRecording uses.
      output.frequency = static_cast<uint16_t>(frequency);
    } else if (Word(line, "surface")) {
      output.kind = OutputKind::Surface;
      if (!Number(line, output.checkpoint, MostCalls) || !Number(line, output.calls, MostCalls) ||
          !Hash(line, output.hash) || !AtEnd(line))
        return reader.Fail("expected \"surface CHECKPOINT CALLS HASH\"");
      if (output.checkpoint <= lastCheckpoint) return reader.Fail("the checkpoints must rise");
      lastCheckpoint = output.checkpoint;
    } else {
      return true;
    }
    // Equal call counts are fine, as several outputs can follow the same call; only a falling one
    // is refused.
    if (output.calls < lastCalls) return reader.Fail("the outputs must keep the order of the calls");
    lastCalls = output.calls;
    recording.outputs.push_back(output);
    if (!reader.Next()) return false;
  }
}

bool ReadEnd(Reader& reader, Recording& recording, const ClockRun& run) {
  Line line = reader.line;
  int64_t exitCode = 0;
  if (reader.ended || !Word(line, "end") || !Number(line, recording.calls, MostCalls) ||
      !Number(line, recording.checkpoints, MostCalls) || !Word(line, "exit") || !Number(line, exitCode, 255) ||
      !AtEnd(line))
    return reader.Fail("expected \"end CALLS CHECKPOINTS exit CODE\"");
  recording.exitCode = static_cast<int>(exitCode);
  int64_t answered = 0;
  // A clock entry answers count calls, not one: a reading with x3 adds 3.
  for (const RecordedInput& input : recording.inputs) answered += input.count;
  const int64_t lastCall = recording.inputs.empty() ? 0 : recording.inputs.back().call;
  if (recording.calls < lastCall || recording.calls < answered)
    return reader.Fail("the game made fewer calls than the inputs answer");
  // The end counts as the call after the last, so the last call can itself be a repeat. With 12
  // calls and a reading at 10, the room is 13 - 10 - 1 = 2, calls 11 and 12.
  if (!RunFits(reader, run, recording.calls + 1, "the end")) return false;
  for (const RecordedOutput& output : recording.outputs)
    if (output.calls > recording.calls || output.checkpoint > recording.checkpoints)
      return reader.Fail("an output comes after the end");
  if (!reader.Next()) return false;
  // Comments and blank lines may still follow, since NextLine has skipped them by now.
  if (!reader.ended) return reader.Fail("nothing may follow the end line");
  return true;
}

}  // namespace

// Versions are compared as exact text. ReadRecording does not ask this, so it also reads a
// recording of another version in the same format.
bool PlaysRecordingsOf(const std::string& version) {
  if (version == GlimbosVersion) return true;
  for (const char* kept : KeptVersions)
    if (version == kept) return true;
  return false;
}

// Shares its start value with the surface hash but folds single bytes, so it cannot stand in for
// FoldSurface on the same data.
uint64_t DataHash(const uint8_t* bytes, size_t size) { return FoldBytes(SurfaceHashStart, bytes, size); }

// Folds the surface onto the hash so far, eight bytes at a time, then the bytes left over, then
// the mark: 20 bytes make two words and four single bytes. The mark goes in even when the surface
// is empty.
uint64_t FoldSurface(uint64_t hash, const uint8_t* surface, size_t size, uint64_t mark) {
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    // Copied rather than read through a pointer, as the surface need not be aligned for 64-bit
    // words.
    std::memcpy(&word, surface + i, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);  // the words are little-endian whatever the machine
#endif
    hash = (hash ^ word) * FnvPrime;
  }
  return (FoldBytes(hash, surface + i, size - i) ^ mark) * FnvPrime;
}

// ReadRecording demands exactly this order and spacing, so a line added, moved or reworded here
// has to change there as well. Nothing is checked on the way out.
std::string WriteRecording(const Recording& r) {
  std::string out;
  AppendLine(out, "%s %d", Magic, RecordingFormat);
  AppendLine(out, "# One game of GLIMBOS, call by call; docs/recording.md says how to read it.");
  AppendLine(out, "version %s", r.version.c_str());
  AppendLine(out, "sprites %016llx", static_cast<unsigned long long>(r.sprites));
  AppendLine(out, "levels %016llx", static_cast<unsigned long long>(r.levels));
  AppendLine(out, "graphics %s", r.graphics ? "yes" : "no");
  AppendFile(out, "start speed", r.startSpeed);
  AppendFile(out, "start table", r.startTable);
  AppendLine(out, "inputs");
  for (const RecordedInput& input : r.inputs) {
    // The %lld format needs a long long, and int64_t is a plain long on some platforms.
    const long long call = input.call;
    if (input.kind == InputKind::Key) AppendLine(out, "key %lld %d", call, input.byte);
    if (input.kind == InputKind::Yes) AppendLine(out, "yes %lld", call);
    if (input.kind != InputKind::Clock) continue;
    const TimeOfDay& t = input.time;
    if (input.count > 1) {
      AppendLine(out, "clock %lld %02d:%02d:%02d.%02d x%lld", call, t.hours, t.minutes, t.seconds, t.hundredths,
                 static_cast<long long>(input.count));
    } else {
      AppendLine(out, "clock %lld %02d:%02d:%02d.%02d", call, t.hours, t.minutes, t.seconds, t.hundredths);
    }
  }
  AppendLine(out, "outputs");
  for (const RecordedOutput& o : r.outputs) {
    const long long calls = o.calls;
    if (o.kind == OutputKind::Surface) {
      // The checkpoint comes before the calls here, while a tone line starts with its calls;
      // ReadOutputs relies on both.
      AppendLine(out, "surface %lld %lld %016llx", static_cast<long long>(o.checkpoint), calls,
                 static_cast<unsigned long long>(o.hash));
    } else if (o.frequency == 0) {
      AppendLine(out, "tone %lld off", calls);
    } else {
      AppendLine(out, "tone %lld %d", calls, o.frequency);
    }
  }
  AppendFile(out, "final speed", r.finalSpeed);
  AppendFile(out, "final table", r.finalTable);
  AppendLine(out, "end %lld %lld exit %d", static_cast<long long>(r.calls), static_cast<long long>(r.checkpoints),
             r.exitCode);
  return out;
}

// The recording is cleared first and filled as lines are read, so after false it may hold part of
// the text. The problem is set only on failure.
bool ReadRecording(const char* text, size_t size, Recording& recording, std::string& problem) {
  recording = Recording();
  if (size == 0) {
    problem = "the file is empty";
    return false;
  }
  if (size > RecordingLimit) {
    problem = "the file is larger than any recording";
    return false;
  }
  Reader reader{{text, text + size}, {}, false, {}};
  ClockRun run;
  // The steps run from left to right and stop at the first that fails, so its message is the one
  // reported.
  const bool read = reader.Next(false) && ReadHeader(reader, recording) && Section(reader, "inputs") &&
                    ReadInputs(reader, recording, run) && ReadOutputs(reader, recording) &&
                    ReadFile(reader, "final speed", recording.finalSpeed) &&
                    ReadFile(reader, "final table", recording.finalTable) && ReadEnd(reader, recording, run);
  if (!read) problem = reader.problem;
  return read;
}
