#pragma once

#include <cstdio>
#include <string_view>

// The end of the page's build-time programs, each called as PROGRAM FILE: writes the text as the
// whole of that file, as bytes (node would take its standard output for text), and returns the
// program's exit status: 2 for a wrong call or a file that cannot be opened, 1 for a failed write.
inline int WriteTheFileNamed(int argc, char** argv, std::string_view text) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 2;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
