// Holds support::FreshGame against every writable variable the game's
// libraries, the files service and the front (with its key buffer and the
// player's settings) bring into this program: each is scribbled over, the fresh
// state is called, and each must be back to the bytes it had when the
// program started. A new program-wide variable without a reset fails
// here by name.
//
//   tests/state/writable_globals fresh_state_check LIBRARY.a... | fresh_state_check [NAME...]
//
// The list comes on standard input. The NAMEs are the variables expected
// to stay changed (the planted ones of the check's test of itself); it
// passes when exactly those are.
#include <cxxabi.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/fresh_state.h"

namespace {

struct Variable {
  std::string name;  // readable, with the file of one of a file's own
  uint8_t* bytes;
  size_t size;
  std::vector<uint8_t> atStart;
};

// Where the loader put this program: the symbol table's addresses are
// offsets from it.
uintptr_t LoadBias() {
  uintptr_t bias = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        *static_cast<uintptr_t*>(out) = info->dlpi_addr;
        return 1;  // the first one is the program itself
      },
      &bias);
  return bias;
}

std::string Readable(const std::string& symbol) {
  int status = 0;
  char* name = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
  std::string readable = status == 0 ? name : symbol;
  std::free(name);
  return readable;
}

}  // namespace

int main(int argc, char** argv) {
  const std::set<std::string> expected(argv + 1, argv + argc);
  const uintptr_t bias = LoadBias();
  std::vector<Variable> variables;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream fields(line);
    std::string address, size, symbol, file;
    if (!(fields >> address >> size >> symbol)) continue;
    fields >> file;
    Variable variable{Readable(symbol) + (file.empty() ? "" : " (" + file + ")"),
                      reinterpret_cast<uint8_t*>(bias + std::stoull(address, nullptr, 16)),
                      std::stoull(size, nullptr, 16), {}};
    variable.atStart.assign(variable.bytes, variable.bytes + variable.size);
    variables.push_back(std::move(variable));
  }
  if (variables.empty()) {
    std::cerr << "no variables listed\n";
    return 2;
  }

  for (Variable& variable : variables)
    for (size_t i = 0; i < variable.size; ++i) variable.bytes[i] = static_cast<uint8_t>(~variable.atStart[i]);
  support::FreshGame();

  std::set<std::string> unreset;
  for (const Variable& variable : variables)
    if (std::memcmp(variable.bytes, variable.atStart.data(), variable.size) != 0)
      unreset.insert(variable.name);
  std::cout << variables.size() << " writable variables checked\n";
  for (const std::string& variable : unreset)
    std::cout << "not back to its start after the fresh state: " << variable
              << (expected.count(variable) ? " (planted)" : "") << "\n";
  for (const std::string& variable : expected)
    if (!unreset.count(variable)) std::cout << "planted but not found: " << variable << "\n";
  return unreset == expected ? 0 : 1;
}
