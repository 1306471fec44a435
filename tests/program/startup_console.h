#pragma once
// Reads what a program wrote to a terminal back as text with colours: the
// escape sequences become each character's attribute, so tests can speak
// of "white on red" rather than of one way of spelling it.
#include <string>
#include <vector>

namespace console {

// -1 is the terminal's own colour, which is the program's normal colour.
struct Run {
  std::string text;  // "\n" ends a line; CR is dropped
  int foreground = -1, background = -1;  // text-mode colour numbers 0 to 15, 0 to 7
  bool blink = false;
  bool operator==(const Run& o) const {
    return text == o.text && foreground == o.foreground && background == o.background && blink == o.blink;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Run& run) {
  return out << "{\"" << run.text << "\", " << run.foreground << ", " << run.background
             << (run.blink ? ", blink}" : "}");
}

// ANSI colour order (red first) back to the PC's (blue first).
inline int PcColour(int ansi) {
  static const int pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return pc[ansi & 7];
}

// Text and SGR attributes; clearing and cursor sequences are skipped.
// Neighbouring characters of the same attribute form one run.
inline std::vector<Run> Parse(const std::string& output) {
  std::vector<Run> runs;
  Run now;
  for (size_t i = 0; i < output.size(); ++i) {
    char c = output[i];
    if (c == '\033' && i + 1 < output.size() && output[i + 1] == '[') {
      size_t end = i + 2;
      while (end < output.size() && !(output[end] >= '@' && output[end] <= '~')) ++end;
      if (end < output.size() && output[end] == 'm') {
        std::vector<int> codes;
        int value = 0;
        bool any = false;
        for (size_t k = i + 2; k <= end; ++k) {
          if (output[k] >= '0' && output[k] <= '9') {
            value = value * 10 + (output[k] - '0');
            any = true;
          } else {
            codes.push_back(any ? value : 0);
            value = 0;
            any = false;
          }
        }
        for (int code : codes) {
          if (code == 0) {
            now.foreground = now.background = -1;
            now.blink = false;
          } else if (code == 5) {
            now.blink = true;
          } else if (code == 25) {
            now.blink = false;
          } else if (code >= 30 && code <= 37) {
            now.foreground = PcColour(code - 30);
          } else if (code >= 90 && code <= 97) {
            now.foreground = 8 + PcColour(code - 90);
          } else if (code == 39) {
            now.foreground = -1;
          } else if (code >= 40 && code <= 47) {
            now.background = PcColour(code - 40);
          } else if (code == 49) {
            now.background = -1;
          }
        }
      }
      i = end;
      continue;
    }
    if (c == '\r') continue;
    if (!runs.empty() && runs.back().foreground == now.foreground && runs.back().background == now.background &&
        runs.back().blink == now.blink) {
      runs.back().text += c;
    } else {
      Run run = now;
      run.text = std::string(1, c);
      runs.push_back(run);
    }
  }
  return runs;
}

// The plain text of the runs.
inline std::string Text(const std::vector<Run>& runs) {
  std::string text;
  for (const Run& run : runs) text += run.text;
  return text;
}

}  // namespace console
