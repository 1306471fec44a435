// A recording's text form: a small recording written out here, read and
// written back, and every way a text can fail to be one.
#include "platform/replay/recording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/version.h"

namespace {

// A raw string, so \r\n and \xe9 stand here as the backslash escapes of the text form, not as the
// bytes they mean. It must be exactly what WriteRecording gives, comment line included. The
// problems expected further down count its lines from 1, with "inputs" at 10 and "end" at 24, so a
// line added or taken away shifts them.
const std::string Sample = R"(GLIMBOS RECORDING 1
# One game of GLIMBOS, call by call; docs/recording.md says how to read it.
version 1.18
sprites 0123456789abcdef
levels fedcba9876543210
graphics yes
start speed "170"
start table "TRACY   00001000\r\n"
start table "B\xe9BBY   00000500\r\n"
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
surface 33 60 ffffffffffffffff
final speed "171"
final table missing
end 60 40 exit 0
)";

// For texts that must be read. A refusal fails the test with its problem but does not stop it, as
// gtest's ASSERT macros cannot be used in a function that returns a value.
Recording Read(const std::string& text) {
  Recording recording;
  std::string problem;
  EXPECT_TRUE(ReadRecording(text.data(), text.size(), recording, problem)) << problem;
  return recording;
}

// For texts that should be refused. An accepted one gives "(read)", which matches no expected
// problem, so callers need no check of their own. A problem must also fit on one line.
std::string Problem(const std::string& text) {
  Recording recording;
  std::string problem;
  if (ReadRecording(text.data(), text.size(), recording, problem)) return "(read)";
  EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
  return problem;
}

// Looks at the parsed fields before writing back, since a reader and a writer that share a mistake
// could still give the same text.
TEST(RecordingText, ReadsEveryPartAndWritesTheSameTextBack) {
  const Recording r = Read(Sample);
  EXPECT_EQ(r.version, "1.18");
  EXPECT_EQ(r.sprites, 0x0123456789abcdefull);
  EXPECT_EQ(r.levels, 0xfedcba9876543210ull);
  EXPECT_TRUE(r.graphics);
  EXPECT_EQ(r.startSpeed.bytes, "170");
  EXPECT_TRUE(r.startTable.present);
  // The two "start table" lines come back as one file. The literal is split after \xe9 because a
  // C++ hex escape takes every hex digit that follows, and the B's of "BBY" are hex digits.
  EXPECT_EQ(r.startTable.bytes,
            "TRACY   00001000\r\nB\xe9"
            "BBY   00000500\r\n");
  // Six entries, though the last answers 40 clock calls: a repeat is one entry with a count.
  ASSERT_EQ(r.inputs.size(), 6u);
  EXPECT_EQ(r.inputs[1].call, 2);
  EXPECT_EQ(r.inputs[1].kind, InputKind::Key);
  EXPECT_EQ(r.inputs[1].byte, 59);
  EXPECT_EQ(r.inputs[3].kind, InputKind::Yes);
  EXPECT_EQ(r.inputs[3].call, 7);
  EXPECT_EQ(r.inputs[5].kind, InputKind::Clock);
  EXPECT_EQ(r.inputs[5].count, 40);
  EXPECT_EQ(r.inputs[5].time.hours, 23);
  EXPECT_EQ(r.inputs[5].time.hundredths, 99);
  // A clock reading without "xN" counts once.
  EXPECT_EQ(r.inputs[2].count, 1);
  ASSERT_EQ(r.outputs.size(), 4u);
  EXPECT_EQ(r.outputs[0].kind, OutputKind::Tone);
  EXPECT_EQ(r.outputs[0].frequency, 1000);
  // "off" is held as frequency 0, which is why the text may not give 0 as a number.
  EXPECT_EQ(r.outputs[2].frequency, 0);
  EXPECT_EQ(r.outputs[3].kind, OutputKind::Surface);
  EXPECT_EQ(r.outputs[3].checkpoint, 33);
  EXPECT_EQ(r.outputs[3].hash, ~0ull);
  EXPECT_EQ(r.finalSpeed.bytes, "171");
  // A missing file is marked by present, which keeps it apart from an empty one, written as "".
  EXPECT_FALSE(r.finalTable.present);
  EXPECT_EQ(r.calls, 60);
  EXPECT_EQ(r.checkpoints, 40);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(WriteRecording(r), Sample);
}

TEST(RecordingText, FilesOfAnyBytesComeBackWhole) {
  struct FileCase {
    std::string bytes;
    std::string written;  // the lines that hold it, as the text shows them
  };
  // How bytes are laid out in lines: a new line starts after each \n byte, and after 64 bytes
  // where none comes, so 70 z's give 64 and 6. Quote and backslash get a backslash, \r and \n
  // their short forms, and the other unprintable bytes here two hex digits. An empty file still
  // takes one line.
  const std::vector<FileCase> cases = {
      {"", "start speed \"\"\n"},
      {"\"\\\t\x1a\x7f\x80", "start speed \"\\\"\\\\\\x09\\x1a\\x7f\\x80\"\n"},
      {"a\r\nb\n\n", "start speed \"a\\r\\n\"\nstart speed \"b\\n\"\nstart speed \"\\n\"\n"},
      {std::string(70, 'z'), "start speed \"" + std::string(64, 'z') + "\"\nstart speed \"zzzzzz\"\n"},
  };
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  // The sized constructor is needed for the zero bytes: a plain literal would end at the first of
  // them.
  for (const std::string& bytes : {every, std::string(1000, '\r'), std::string(3, '\0')}) {
    Recording r = Read(Sample);
    r.startSpeed.bytes = r.finalTable.bytes = bytes;
    // The sample has this file missing, so giving it bytes is not enough.
    r.finalTable.present = true;
    EXPECT_EQ(Read(WriteRecording(r)).startSpeed.bytes, bytes);
    EXPECT_EQ(Read(WriteRecording(r)).finalTable.bytes, bytes);
  }
  for (const FileCase& c : cases) {
    Recording r = Read(Sample);
    r.startSpeed.bytes = c.bytes;
    const std::string text = WriteRecording(r);
    // The line end before and "start table" after pin the lines from both sides, so an extra
    // "start speed" line on either side would fail as well.
    EXPECT_NE(text.find("\n" + c.written + "start table"), std::string::npos) << text;
    EXPECT_EQ(Read(text).startSpeed.bytes, c.bytes);
  }
}

// The rule of one space between fields stops at the quotes. The escaped quote in the middle must
// not end the text, or the two spaces after it would be taken for a break of that rule.
TEST(RecordingText, SpacesInsideAQuotedTextAreItsOwn) {
  std::string text = Sample;
  const std::string from = "start speed \"170\"";
  text.replace(text.find(from), from.size(), "start speed \"  \\\"  1 \"");
  EXPECT_EQ(Read(text).startSpeed.bytes, "  \"  1 ");
}

// "1.1" is the start of "1.18" and "1.18.1" goes on from it: a version must match as a whole, not
// by its beginning.
TEST(RecordingVersions, ThisOneAndEveryKeptReleaseArePlayed) {
  EXPECT_TRUE(PlaysRecordingsOf(GlimbosVersion));
  EXPECT_TRUE(PlaysRecordingsOf("1.18"));
  for (const char* other : {"1.17", "9.99", "1.18.1", "", "1.1"}) EXPECT_FALSE(PlaysRecordingsOf(other)) << other;
}

TEST(RecordingText, CommentsBlankLinesAndCrLfAreLeftAside) {
  std::string text;
  // Each line end becomes CR LF, then an empty line and a note that ends in a bare LF, so both
  // kinds of line end are mixed in one text. The notes are not kept: writing back gives the sample
  // again.
  for (char c : Sample) text += c == '\n' ? std::string("\r\n\n# note\n") : std::string(1, c);
  Recording r = Read(text);
  EXPECT_EQ(WriteRecording(r), Sample);
}

TEST(RecordingText, EveryCutShortTextIsRefused) {
  // Every length from nothing to one byte short. The last lacks just the final line end and is
  // still refused, since a cut inside a number, say "exit 12" to "exit 1", would otherwise look
  // whole.
  for (size_t size = 0; size < Sample.size(); ++size) {
    const std::string problem = Problem(Sample.substr(0, size));
    EXPECT_NE(problem, "(read)") << "cut to " << size << " bytes";
  }
  EXPECT_EQ(Problem(""), "the file is empty");
  // Cut exactly between two lines, so every line left is sound and only the missing end line
  // tells.
  EXPECT_EQ(Problem(Sample.substr(0, Sample.find("final table"))),
            "the recording ends before its end line: it is cut short");
  EXPECT_EQ(Problem(Sample.substr(0, Sample.size() - 1)), "line 24 has no line end: the recording is cut short");
}

// The problem is compared whole, and its line number is counted in the text after the edit.
struct Edit {
  std::string from, to;  // the first from in the sample becomes to
  std::string problem;
};

TEST(RecordingText, EditsThatBreakTheRulesAreRefusedWithTheirLine) {
  // A repeat fills the calls no entry lists. From clock 3 to clock 9, calls 7 and 8 are listed,
  // leaving 4, 5 and 6: x5 needs four more. From clock 9 to the end at 60 there are 51, and x53
  // needs 52. The sample's x40 reaches call 48, so an end at 44 is too early for the inputs, while
  // 59 is too early only for the surface at call 60. Call numbers rise across all kinds of input,
  // so "yes 3" clashes with "clock 3".
  const std::vector<Edit> edits = {
      {"GLIMBOS RECORDING 1", "GLIMBOS RECORDING 2",
       "recorded by GLIMBOS 1.18 in format 2; this is GLIMBOS " + std::string(GlimbosVersion) +
           ", which reads format 1"},
      {"GLIMBOS RECORDING 1\n# One game of GLIMBOS, call by call; docs/recording.md says how to read it.\nversion 1.18",
       "GLIMBOS RECORDING 3\nTRACY", "recorded by an unknown version of GLIMBOS in format 3; this is GLIMBOS " +
                                         std::string(GlimbosVersion) + ", which reads format 1"},
      {"inputs\n", "inputs \n", "line 10: the fields of a line are one space apart, with none at either end"},
      {"key 2 59", " key 2 59", "line 12: the fields of a line are one space apart, with none at either end"},
      {"key 2 59", "key 2  59", "line 12: the fields of a line are one space apart, with none at either end"},
      {"start speed \"170\"", "start  speed \"170\"",
       "line 7: the fields of a line are one space apart, with none at either end"},
      {"start speed \"170\"", "start speed \"170\" ",
       "line 7: the fields of a line are one space apart, with none at either end"},
      {"clock 3 12:00:00.00", "clock 3 12:00:00.00 x5",
       "line 13: a clock reading repeated 5 times, but only 3 calls that no entry lists come before the next clock "
       "reading"},
      {"x40", "x53", "line 16: a clock reading repeated 53 times, but only 51 calls that no entry lists come before "
                     "the end"},
      {"GLIMBOS RECORDING 1", "TRACY   00001000",
       "line 1: this is no GLIMBOS recording (its first line is not \"GLIMBOS RECORDING N\")"},
      {"GLIMBOS RECORDING 1", "\x89PNG",
       "line 1: this is no GLIMBOS recording (its first line is not \"GLIMBOS RECORDING N\")"},
      {"version 1.18", "version", "line 3: expected \"version\" and the game's version"},
      {"version 1.18", "version 1 18", "line 3: the game's version is no plain word"},
      {"sprites 0123456789abcdef", "sprites 0123456789abcde", "line 4: expected \"sprites\" and 16 hexadecimal digits"},
      {"sprites 0123456789abcdef", "sprites 0123456789ABCDEF",
       "line 4: expected \"sprites\" and 16 hexadecimal digits"},
      {"levels fedcba9876543210", "levels fedcba9876543210 0", "line 5: expected \"levels\" and 16 hexadecimal digits"},
      {"graphics yes", "graphics maybe", "line 6: expected \"graphics yes\" or \"graphics no\""},
      {"start speed \"170\"", "start speed 170", "line 7: the text of \"start speed\" is no quoted text"},
      {"start speed \"170\"", "start speed \"17\\q\"", "line 7: the text of \"start speed\" is no quoted text"},
      {"start speed \"170\"", "start speed \"17\\x4\"", "line 7: the text of \"start speed\" is no quoted text"},
      {"start speed \"170\"", "start speed \"17\"0", "line 7: the text of \"start speed\" is no quoted text"},
      {"start speed \"170\"", "start speed \"17\t0\"", "line 7: the text of \"start speed\" is no quoted text"},
      {"start speed \"170\"", "start speed missing \"170\"",
       "line 7: expected \"start speed\" missing, with nothing after it"},
      {"start speed \"170\"", "start sped \"170\"", "line 7: expected \"start speed\""},
      {"inputs\n", "input\n", "line 10: expected \"inputs\""},
      {"key 2 59", "key 2 256", "line 12: expected \"key CALL BYTE\", a byte from 0 to 255"},
      {"key 2 59", "key 2 -1", "line 12: expected \"key CALL BYTE\", a byte from 0 to 255"},
      {"key 2 59", "key 2", "line 12: expected \"key CALL BYTE\", a byte from 0 to 255"},
      {"key 2 59", "key 1 59", "line 12: the call numbers of the inputs must rise"},
      {"key 2 59", "key 99999999999999999999 59", "line 12: expected \"key CALL BYTE\", a byte from 0 to 255"},
      {"yes 7", "yes 3", "line 14: the call numbers of the inputs must rise"},
      {"yes 7", "yes 7 7", "line 14: expected \"yes CALL\""},
      {"clock 3 12:00:00.00", "clock 3 24:00:00.00", "line 13: expected \"clock CALL HH:MM:SS.hh\", a time of day"},
      {"clock 3 12:00:00.00", "clock 3 12:60:00.00", "line 13: expected \"clock CALL HH:MM:SS.hh\", a time of day"},
      {"clock 3 12:00:00.00", "clock 3 12:00:00", "line 13: expected \"clock CALL HH:MM:SS.hh\", a time of day"},
      {"clock 3 12:00:00.00", "clock 3 12:00:00.00 x1", "line 13: a clock reading's repeat is \"xN\", N from 2 up"},
      {"clock 3 12:00:00.00", "clock 3 12:00:00.00 3", "line 13: a clock reading's repeat is \"xN\", N from 2 up"},
      {"key 8 32", "press 8 32", "line 15: expected \"outputs\""},
      {"tone 2 1000", "tone 2 0", "line 18: expected \"tone CALLS FREQUENCY\" (1 to 65535) or \"tone CALLS off\""},
      {"tone 2 1000", "tone 2 65536", "line 18: expected \"tone CALLS FREQUENCY\" (1 to 65535) or \"tone CALLS off\""},
      {"tone 2 off", "tone 1 off", "line 20: the outputs must keep the order of the calls"},
      {"surface 33 60", "surface 1 60", "line 21: the checkpoints must rise"},
      {"surface 33 60", "surface 33", "line 21: expected \"surface CHECKPOINT CALLS HASH\""},
      {"surface 33 60", "surface 41 60", "line 24: an output comes after the end"},
      {"final speed \"171\"", "final speed", "line 22: the text of \"final speed\" is no quoted text"},
      {"end 60 40 exit 0", "end 44 40 exit 0", "line 24: the game made fewer calls than the inputs answer"},
      {"end 60 40 exit 0", "end 59 40 exit 0", "line 24: an output comes after the end"},
      {"end 60 40 exit 0", "end 60 40 exit 256", "line 24: expected \"end CALLS CHECKPOINTS exit CODE\""},
      {"end 60 40 exit 0", "end 60 40", "line 24: expected \"end CALLS CHECKPOINTS exit CODE\""},
      {"end 60 40 exit 0", "end 1000000001 40 exit 0", "line 24: expected \"end CALLS CHECKPOINTS exit CODE\""},
      {"x40", "x1000000001", "line 16: a clock reading's repeat is \"xN\", N from 2 up"},
      {"end 60 40 exit 0\n", "end 60 40 exit 0\nkey 61 0\n", "line 25: nothing may follow the end line"},
      {"end 60 40 exit 0\n", "end 60 40 exit 0\nend 60 40 exit 0\n", "line 25: nothing may follow the end line"},
  };
  for (const Edit& edit : edits) {
    std::string text = Sample;
    const size_t at = text.find(edit.from);
    // An edit that no longer matches the sample would test nothing, so it stops the test.
    ASSERT_NE(at, std::string::npos) << edit.from;
    text.replace(at, edit.from.size(), edit.to);
    EXPECT_EQ(Problem(text), edit.problem) << edit.from << " -> " << edit.to;
  }
}

TEST(RecordingText, TooLargeATextIsRefusedUnread) {
  std::string text = Sample;
  // One byte over the limit, with the whole sample still in front, so the size is what has to
  // bring the refusal.
  text.resize(RecordingLimit + 1, '#');
  EXPECT_EQ(Problem(text), "the file is larger than any recording");
}

// Compares with fixed numbers, since a changed hash would still agree with itself. Over no bytes
// the result is the FNV basis, and a null pointer is passed along with that size of 0.
TEST(RecordingHashes, AreFnv1a64AsPublished) {
  // FNV-1a 64-bit test vectors.
  EXPECT_EQ(DataHash(nullptr, 0), 0xcbf29ce484222325ull);
  EXPECT_EQ(DataHash(reinterpret_cast<const uint8_t*>("a"), 1), 0xaf63dc4c8601ec8cull);
  // Words taken little-endian, the rest a byte at a time, then the mark;
  // worked out by hand from the FNV prime and basis.
  const auto* bytes = reinterpret_cast<const uint8_t*>("abcdefghij");
  // The same text at two lengths and with two marks: eight bytes fill whole words, while ten leave
  // "i" and "j" to be taken singly.
  EXPECT_EQ(FoldSurface(SurfaceHashStart, bytes, 8, KeyWaitMark), 0x252a09a9b6253e69ull);
  EXPECT_EQ(FoldSurface(SurfaceHashStart, bytes, 10, 10), 0x207f54d10197afbfull);
}

}  // namespace
