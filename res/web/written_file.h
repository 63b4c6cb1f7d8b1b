#pragma once

#include <cstdio>
#include <string_view>

// Writes the bytes as the whole of the file (node would take the standard output for text) and
// returns a build-time program's exit status: 2 for a file that cannot be opened, 1 for a failed
// write.
inline int WriteFile(const char* path, std::string_view bytes) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) {
    std::perror(path);
    return 2;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}

// The end of the page's build-time programs called as PROGRAM FILE: 2 for a wrong call.
inline int WriteTheFileNamed(int argc, char** argv, std::string_view text) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  return WriteFile(argv[1], text);
}
