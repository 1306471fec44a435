// The files service: name matching, the text reading rule, whole-file
// replacement and its failures.
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/files/files_line_end.h"
#include "platform/files/files_names.h"
#include "scores/default_table.h"
#include "scores/hiscore_file.h"
#include "scripted.h"
#include "support/exit_code.h"
#include "support/file_bytes.h"
#include "support/folder.h"
#include "support/stderr_capture.h"
#include "support/work_folder.h"

namespace {

std::vector<std::string> ReadLines(const char* name, int count) {
  TextFile file;
  EXPECT_TRUE(OpenTextRead(file, name));
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    ShortString line = ReadTextLine(file);
    lines.emplace_back(line.CStr(), line.Length());
  }
  CloseText(file);
  return lines;
}

void WriteLines(const char* name, const std::vector<std::string>& lines) {
  TextFile file;
  ASSERT_TRUE(CreateText(file, name));
  for (const auto& line : lines) {
    WriteText(file, ShortString(line.c_str()));
    WriteTextLineEnd(file);
  }
  CloseText(file);
}

struct LineCase {
  const char* what;
  std::string content;
  std::vector<std::string> lines;  // what successive reads give
  size_t piece = 0;                // written this many bytes a write; 0: at once
};

TEST(TextReading, FollowsTheLineRules) {
  const std::string longLine(300, 'x');
  // Far beyond any read: the rest of such a line is passed over in pieces.
  const std::string hugeLine(1000000, 'h');
  // A line of 'e' whose end comes where the rest of it, passed over from
  // the end of the first buffer read, reaches at bytes into its reads.
  const int64_t Buffer = sizeof TextFile().buffer;
  const int64_t LargeRead = SkipReadSize;
  // Rests long enough that a reader might map them rather than read them.
  const int64_t Megabyte = 1024 * 1024, SixteenMegabytes = 16 * Megabyte;
  auto Line = [&](int64_t at) { return std::string(static_cast<size_t>(Buffer + at), 'e'); };
  // Lines after it that run past what one buffer holds.
  std::string shortLines;
  std::vector<std::string> afterLong = {std::string(255, 'e')};
  for (int i = 0; i < 60; ++i) {
    shortLines += "line " + std::to_string(10 + i) + "\r\n";
    afterLong.push_back("line " + std::to_string(10 + i));
  }
  afterLong.push_back("");
  // 84 short lines and 7 bytes fill 511 bytes, so the CR of the next line
  // end is the last byte of the first buffer read and its LF the first of the next.
  std::string boundary;
  std::vector<std::string> boundaryLines(84, "line");
  for (int i = 0; i < 84; ++i) boundary += "line\r\n";
  boundary += "bbbbbbb\r\nnext\r\n";
  boundaryLines.insert(boundaryLines.end(), {"bbbbbbb", "next", ""});

  const std::vector<LineCase> cases = {
      {"CR LF", "one\r\ntwo\r\n", {"one", "two", "", ""}},
      {"lone CR", "one\rtwo", {"one", "two", ""}},
      {"lone LF is content", "one\ntwo\r\n", {"one\ntwo", ""}},
      {"LF LF after CR", "a\r\n\nb", {"a", "\nb", ""}},
      {"byte 26 ends content", "one\r\nt\x1awo\r\nthree\r\n", {"one", "t", "", ""}},
      {"byte 26 right after CR", "one\r\x1a\nmore", {"one", "", ""}},
      {"empty file", "", {"", ""}},
      {"long line cut at 255", longLine + "\r\nshort\r\n", {std::string(255, 'x'), "short", ""}},
      {"exactly 255 before the line end", std::string(255, 'a') + "\r\nb\r\n", {std::string(255, 'a'), "b", ""}},
      {"256 before the line end", std::string(256, 'a') + "\r\nb", {std::string(256 - 1, 'a'), "b", ""}},
      {"long lines one after another",
       longLine + "\r\n" + longLine + "\r" + longLine + "\r\nend",
       {std::string(255, 'x'), std::string(255, 'x'), std::string(255, 'x'), "end", ""}},
      {"a lone LF in a long line's rest", longLine + "\nstill\r\nnext", {std::string(255, 'x'), "next", ""}},
      {"byte 26 in a long line's rest", longLine + "\x1a\r\nmore\r\n", {std::string(255, 'x'), "", ""}},
      {"a long line's rest over many large reads", hugeLine + "\r\nnext\r\n", {std::string(255, 'h'), "next", ""}},
      {"byte 26 far into a long line's rest", hugeLine + "\x1a\r\nmore", {std::string(255, 'h'), "", ""}},
      {"a long last line without a line end", hugeLine, {std::string(255, 'h'), "", ""}},
      {"CR LF across a large read's edge", Line(LargeRead - 1) + "\r\nnext\r\n", {std::string(255, 'e'), "next", ""}},
      {"CR LF across the next one's edge", Line(2 * LargeRead - 1) + "\r\nnext", {std::string(255, 'e'), "next", ""}},
      {"CR first in a large read", Line(LargeRead) + "\r\nnext", {std::string(255, 'e'), "next", ""}},
      {"CR LF last in a large read", Line(LargeRead - 2) + "\r\nnext", {std::string(255, 'e'), "next", ""}},
      {"a line end whose read has just a buffer's worth from it on", Line(LargeRead - Buffer) + "\r\n" + shortLines,
       afterLong},
      {"a line end whose read has a byte more than a buffer's worth from it on",
       Line(LargeRead - Buffer - 1) + "\r\n" + shortLines, afterLong},
      {"a line end whose read has a byte less than a buffer's worth from it on",
       Line(LargeRead - Buffer + 1) + "\r\n" + shortLines, afterLong},
      {"byte 26 last in a large read", Line(LargeRead - 1) + "\x1a\r\nmore", {std::string(255, 'e'), "", ""}},
      {"byte 26 first in a large read", Line(LargeRead) + "\x1a\r\nmore", {std::string(255, 'e'), "", ""}},
      {"byte 26 before a CR in the same read", Line(LargeRead + 5) + "\x1a\rmore", {std::string(255, 'e'), "", ""}},
      {"byte 26 after a CR in the same read", Line(LargeRead + 5) + "\r\x1amore", {std::string(255, 'e'), "", ""}},
      {"a rest one byte short of a megabyte", Line(Megabyte - 7) + "\r\nnext", {std::string(255, 'e'), "next", ""}},
      {"a rest of a megabyte", Line(Megabyte - 6) + "\r\nnext", {std::string(255, 'e'), "next", ""}},
      {"CR LF past a megabyte into the rest", Line(Megabyte + 5) + "\r\nnext\r\n", {std::string(255, 'e'), "next", ""}},
      {"a lone CR past a megabyte into the rest", Line(Megabyte + 5) + "\rnext", {std::string(255, 'e'), "next", ""}},
      {"byte 26 past a megabyte into the rest", Line(Megabyte + 5) + "\x1a\r\nmore", {std::string(255, 'e'), "", ""}},
      {"a last line of over a megabyte without a line end", Line(Megabyte + 5), {std::string(255, 'e'), "", ""}},
      {"CR LF across 16 MB into the rest",
       Line(SixteenMegabytes - Buffer - 1) + "\r\nnext",
       {std::string(255, 'e'), "next", ""}},
      {"a line end past 16 MB into the rest", Line(SixteenMegabytes + 1000) + "\r\n" + shortLines, afterLong},
      // Kept by the system in small pages.
      {"a line end in small pages past 16 MB", Line(SixteenMegabytes + 1000) + "\r\n" + shortLines, afterLong, 4096},
      {"a lone CR in small pages right at 16 MB",
       Line(SixteenMegabytes - Buffer) + "\rnext",
       {std::string(255, 'e'), "next", ""},
       4096},
      {"CR LF across the buffer edge", boundary, boundaryLines},
  };
  for (const auto& c : cases) {
    support::WorkFolder dir;
    if (c.piece == 0) {
      dir.Write("t.txt", c.content);
    } else {
      ASSERT_TRUE(support::WriteBytesInPieces("t.txt", c.content, c.piece)) << c.what;
    }
    EXPECT_EQ(ReadLines("t.txt", static_cast<int>(c.lines.size())), c.lines) << c.what;
    ClearSkipBuffer();
    EXPECT_TRUE(SkipBufferCleared()) << c.what << ": what the reads passing over it left";
  }
}

struct ReadErrorCase {
  const char* what;
  std::string content;
  int linesRead;      // before the handle breaks
  std::string piped;  // what the broken handle still gives, though it cannot seek; "" when it cannot be read
};

// A read, or a step back in the file, that fails once the file is open
// ends the program with the read error.
TEST(TextReading, AFailureAfterTheOpenEndsWithError100) {
  std::string shortLines;
  for (int i = 0; i < 100; ++i) shortLines += "line\r\n";
  const std::vector<ReadErrorCase> cases = {
      {"the first read", "one\r\ntwo\r\n", 0, ""},
      {"a later read", shortLines, 1, ""},
      {"a read of a long line's rest", std::string(600, 'x') + "\r\nnext\r\n", 1, ""},
      {"the step back to a long line's end", std::string(600, 'x'), 1, "xx\r\n" + std::string(600, 'y')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    scripted::Reset();
    dir.Write("t.txt", c.content);
    TextFile file;
    ASSERT_TRUE(OpenTextRead(file, "t.txt"));
    for (int i = 0; i < c.linesRead; ++i) ReadTextLine(file);
    int broken = -1;
    if (c.piped.empty()) {
      broken = open("t.txt", O_WRONLY);
    } else {
      int ends[2];
      ASSERT_EQ(pipe(ends), 0);
      ASSERT_EQ(write(ends[1], c.piped.data(), c.piped.size()), static_cast<ssize_t>(c.piped.size()));
      close(ends[1]);
      broken = ends[0];
    }
    ASSERT_GE(broken, 0);
    ASSERT_EQ(dup2(broken, file.handle), file.handle);
    close(broken);
    support::StderrCapture errors;
    EXPECT_EQ(support::ExitCodeOf([&] {
                for (int i = 0; i < 100; ++i) ReadTextLine(file);
              }),
              ReadBeyondEnd);
    EXPECT_EQ(errors.Stop(), "Runtime error 100\n");
    CloseText(file);
  }
}

TEST(FileNames, AreMatchedWithoutRegardToCase) {
  support::WorkFolder dir;
  dir.Write("Top 10.DAT", "line\r\n");
  EXPECT_EQ(ReadLines("top 10.dat", 1), std::vector<std::string>{"line"});

  uint8_t buffer[16];
  int32_t size = 0;
  dir.Write("SPRITES.dat", "abc");
  ASSERT_TRUE(LoadByteFile("SPRITES.DAT", buffer, sizeof buffer, size));
  EXPECT_EQ(size, 3);
}

TEST(FileNames, PreferAnExactMatch) {
  support::WorkFolder dir;
  dir.Write("speed.dat", "exact");
  dir.Write("SPEED.DAT", "other");
  EXPECT_EQ(ReadLines("speed.dat", 1), std::vector<std::string>{"exact"});
}

// The exact name wins whatever it is: a link is followed, and one that
// cannot be read is not passed over for the name in capitals.
TEST(FileNames, PreferAnExactMatchOfAnyKind) {
  struct Case {
    const char* what;
    void (*make)();  // makes "speed.dat" beside "SPEED.DAT"
    bool readable;
  };
  const Case cases[] = {
      {"a link",
       [] {
         ASSERT_EQ(mkdir("real", 0755), 0);
         support::WriteBytes("real/speed", "exact");
         ASSERT_EQ(symlink("real/speed", "speed.dat"), 0);
       },
       true},
      {"a file nobody may read",
       [] {
         support::WriteBytes("speed.dat", "exact");
         ASSERT_EQ(chmod("speed.dat", 0), 0);
       },
       false},
      {"a folder", [] { ASSERT_EQ(mkdir("speed.dat", 0755), 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    dir.Write("SPEED.DAT", "other");
    c.make();
    TextFile file;
    ASSERT_EQ(OpenTextRead(file, "speed.dat"), c.readable);
    if (c.readable) {
      EXPECT_EQ(std::string(ReadTextLine(file).CStr()), "exact");
    }
    CloseText(file);
    uint8_t buffer[8] = {};
    int32_t size = 0;
    ASSERT_EQ(LoadByteFile("speed.dat", buffer, sizeof buffer, size), c.readable);
    if (c.readable) {
      EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), static_cast<size_t>(size)), "exact");
    }
  }
}

// The game's files are named in capitals: that spelling comes next, so
// which of two other spellings would be found never matters.
TEST(FileNames, ThenTheNameInCapitals) {
  support::WorkFolder dir;
  dir.Write("Top 10.Dat", "mixed");
  dir.Write("TOP 10.DAT", "capitals");
  dir.Write("top 10.DAT", "other");
  EXPECT_EQ(ReadLines("top 10.dat", 1), std::vector<std::string>{"capitals"});
}

// Neither the name nor its capitals: the listing is gone through whole,
// however many entries it holds and however long their names, only a
// whole name matches, and a link found there is followed as any other.
// Nothing is left open.
TEST(FileNames, ThenTheWholeListing) {
  const std::string longest = "L" + std::string(248, 'o') + "ng.Dat";  // 255 bytes, the most a name has
  std::string longestAsked = longest;
  for (char& c : longestAsked) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Case {
    const char* what;
    int others;          // entries with long names made before it, and as many after
    std::string stored;  // "" for none
    std::string asked;
    std::string found;       // "" for none
    const char* linkTo = "";  // stored is a link to this; "table" holds the content, "missing" is not there
  };
  const Case cases[] = {
      {"alone", 0, "Top 10.Dat", "top 10.dat", "Top 10.Dat"},
      {"among many", 200, "Top 10.Dat", "top 10.dat", "Top 10.Dat"},
      {"the longest name", 0, longest, longestAsked, longest},
      {"the longest name among many", 200, longest, longestAsked, longest},
      {"nowhere among many", 200, "", "top 10.dat", ""},
      {"a longer name", 0, "Top 10.Data", "top 10.dat", ""},
      {"a shorter name", 0, "Top 10.Da", "top 10.dat", ""},
      {"the folder itself", 0, "", ".", "."},
      {"the folder above", 0, "", "..", ".."},
      {"a link", 0, "Top 10.Dat", "top 10.dat", "Top 10.Dat", "table"},
      {"a link that leads nowhere", 0, "Top 10.Dat", "top 10.dat", "Top 10.Dat", "missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    const auto makeOthers = [&](int from) {
      for (int i = from; i < from + c.others; ++i)
        dir.Write("other " + std::to_string(i) + " " + std::string(100, 'x') + ".dat", "other");
    };
    makeOthers(0);
    const bool link = c.linkTo[0] != '\0';
    if (link) {
      dir.Write("table", "stored\r\n");
      ASSERT_EQ(symlink(c.linkTo, c.stored.c_str()), 0);
    } else if (!c.stored.empty()) {
      dir.Write(c.stored, "stored\r\n");
      ASSERT_TRUE(dir.Exists(c.stored));
    }
    makeOthers(c.others);
    const int descriptors = support::OpenDescriptors();
    EntryName found = {};
    struct stat info = {};
    ASSERT_EQ(FindListedEntry(c.asked.c_str(), found, info), !c.found.empty());
    EXPECT_EQ(std::string(found), c.found);
    if (!c.stored.empty()) {
      const bool readable = !c.found.empty() && std::string(c.linkTo) != "missing";
      EXPECT_EQ(S_ISLNK(info.st_mode), link);
      TextFile file;
      EXPECT_EQ(OpenTextRead(file, c.asked.c_str()), readable);
      if (readable) {
        EXPECT_EQ(std::string(ReadTextLine(file).CStr()), "stored");
      }
      CloseText(file);
    }
    EXPECT_EQ(support::OpenDescriptors(), descriptors);
  }
}

TEST(Opening, FailsForWhatCannotBeRead) {
  support::WorkFolder dir;
  TextFile file;
  uint8_t buffer[4];
  int32_t size = 0;
  EXPECT_FALSE(OpenTextRead(file, "missing.dat"));
  EXPECT_FALSE(LoadByteFile("missing.dat", buffer, sizeof buffer, size));

  ASSERT_EQ(mkdir("folder.dat", 0755), 0);
  EXPECT_FALSE(OpenTextRead(file, "folder.dat"));
  EXPECT_FALSE(LoadByteFile("FOLDER.DAT", buffer, sizeof buffer, size));

  dir.Write("secret.dat", "x");
  ASSERT_EQ(chmod("secret.dat", 0), 0);  // refused even to root
  EXPECT_FALSE(OpenTextRead(file, "secret.dat"));
}

TEST(ByteFiles, ReadAtMostTheCapacity) {
  support::WorkFolder dir;
  dir.Write("grid.dat", std::string("\x01\x02\x03\x04\x05", 5));
  uint8_t buffer[3] = {};
  int32_t size = 0;
  ASSERT_TRUE(LoadByteFile("grid.dat", buffer, sizeof buffer, size));
  EXPECT_EQ(size, 3);
  EXPECT_EQ(buffer[2], 3);
}

TEST(Writing, ReplacesTheFileWholeUnderTheNameFound) {
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", std::string(400, 'o'));
  WriteLines("top 10.dat", {"new one", "new two"});
  EXPECT_EQ(dir.List(), "TOP 10.DAT\n");
  EXPECT_EQ(dir.Read("TOP 10.DAT"), "new one\r\nnew two\r\n");
}

TEST(Writing, ANewFileTakesTheNameAskedFor) {
  support::WorkFolder dir;
  TextFile file;
  ASSERT_TRUE(CreateText(file, "speed.dat"));
  WriteText(file, "170");
  EXPECT_FALSE(dir.Exists("speed.dat")) << "the file appears only at the close, whole";
  CloseText(file);
  EXPECT_EQ(dir.List(), "speed.dat\n");
  EXPECT_EQ(dir.Read("speed.dat"), "170");
}

TEST(Writing, LongContentCrossesTheBuffer) {
  support::WorkFolder dir;
  std::vector<std::string> lines(40, std::string(100, 'z'));
  WriteLines("big.txt", lines);
  EXPECT_EQ(dir.Read("big.txt").size(), 40u * 102u);
}

TEST(Writing, CannotCreateOverAReadOnlyFileOrAFolder) {
  support::WorkFolder dir;
  TextFile file;
  dir.Write("top 10.dat", "keep me");
  ASSERT_EQ(chmod("top 10.dat", 0444), 0);
  EXPECT_FALSE(CreateText(file, "TOP 10.DAT"));
  EXPECT_EQ(dir.Read("top 10.dat"), "keep me");

  ASSERT_EQ(mkdir("SPEED.DAT", 0755), 0);
  EXPECT_FALSE(CreateText(file, "speed.dat"));
  EXPECT_EQ(dir.List(), "SPEED.DAT\ntop 10.dat\n") << "no temporary left behind";
}

TEST(Writing, CannotCreateInAFolderThatRefusesIt) {
  support::WorkFolder dir;
  ASSERT_EQ(mkdir("locked", 0555), 0);
  ASSERT_EQ(chdir("locked"), 0);
  TextFile file;
  // Root may still write there; then the write must simply work.
  if (CreateText(file, "speed.dat")) {
    WriteText(file, "1");
    CloseText(file);
    EXPECT_EQ(dir.Read("locked/speed.dat"), "1");
  } else {
    EXPECT_EQ(dir.List(), "locked\n");
  }
  ASSERT_EQ(chdir(".."), 0);
}

TEST(Writing, AFailedWriteStopsWithError101AndKeepsTheOldFile) {
  support::WorkFolder dir;
  scripted::Reset();
  dir.Write("top 10.dat", "old table\r\n");
  signal(SIGXFSZ, SIG_IGN);
  // A disk that fills up after 64 bytes, for this test only: the limit
  // stays with the process, and the tests after it write larger files.
  struct Limit {
    struct rlimit before;
    Limit() { getrlimit(RLIMIT_FSIZE, &before); }
    ~Limit() { setrlimit(RLIMIT_FSIZE, &before); }
  } restored;
  struct rlimit limit = {64, restored.before.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

  TextFile file;
  ASSERT_TRUE(CreateText(file, "top 10.dat"));
  int exitCode = -1;
  try {
    for (int i = 0; i < 20; ++i) {
      WriteText(file, "0123456789abcdef");
      WriteTextLineEnd(file);
    }
    CloseText(file);
  } catch (const scripted::HaltCalled& halt) {
    exitCode = halt.exitCode;
  }
  EXPECT_EQ(exitCode, WriteFailed);
  EXPECT_EQ(dir.Read("top 10.dat"), "old table\r\n");
  EXPECT_EQ(dir.List(), "top 10.dat\n");
}

}  // namespace

namespace {

// A file the player cannot read is not the game's to replace: not at
// start-up (which takes an unreadable table for a missing one), not by
// scorereset, not by any writer.
TEST(Writing, NeverReplacesAFileThatCannotBeRead) {
  for (mode_t mode : {0200, 0220, 0222, 0300}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    support::WorkFolder dir;
    scripted::Reset();
    const std::string table = "SOMEONE 00999999\r\n";
    dir.Write("TOP 10.DAT", table);
    ASSERT_EQ(chmod("TOP 10.DAT", mode), 0);
    EXPECT_FALSE(HiScoreFileExists());
    EXPECT_EQ(support::ExitCodeOf(CreateDefaultHiScores), 1);
    EXPECT_EQ(scripted::ConsoleText(), "Cannot create TOP 10.DAT!\n");
    EXPECT_FALSE(WriteDefaultHiScores());
    TextFile file;
    EXPECT_FALSE(CreateText(file, "top 10.dat"));
    ASSERT_EQ(chmod("TOP 10.DAT", 0600), 0);
    EXPECT_EQ(dir.Read("TOP 10.DAT"), table);
    EXPECT_EQ(dir.List(), "TOP 10.DAT\n");
  }
}

}  // namespace
