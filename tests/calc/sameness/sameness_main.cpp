// Runs seeded boundary cases through the calculation core. "record" writes the count, the seed
// and the cases' outcomes; "check" computes the same cases again and compares their outcomes with
// the recorded ones, bit for bit. The x87 build records and the portable build checks, in one
// pipe on x86-64 or through a file on another machine.
// Usage: calc_sameness record CASES FILE|- [SEED]
//        calc_sameness check FILE|-
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "sameness_cases.h"
#include "sameness_outcome.h"

namespace {

constexpr std::uint64_t DefaultSeed = 20240611;
constexpr int MismatchesShown = 10;

std::string Printable(const std::string& bytes) {
  std::string text;
  for (const unsigned char c : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, c >= 32 && c < 127 ? "%c" : "\\%02x", c);
    text += hex;
  }
  return text;
}

int Record(long count, std::uint64_t seed, std::FILE* file) {
  std::fprintf(file, "%ld %llu\n", count, static_cast<unsigned long long>(seed));
  CaseGenerator cases(seed);
  for (long i = 0; i < count; ++i) {
    const std::string outcome = Outcome(cases.Next());
    const std::uint16_t size = static_cast<std::uint16_t>(outcome.size());
    const unsigned char header[2] = {static_cast<unsigned char>(size & 0xff),
                                     static_cast<unsigned char>(size >> 8)};
    if (std::fwrite(header, 1, 2, file) != 2 ||
        std::fwrite(outcome.data(), 1, outcome.size(), file) != outcome.size()) {
      std::perror("calc_sameness: write");
      return 2;
    }
  }
  return std::fflush(file) == 0 ? 0 : 2;
}

int Check(std::FILE* file) {
  long count = 0;
  unsigned long long seed = 0;
  if (std::fscanf(file, "%ld %llu", &count, &seed) != 2 || std::fgetc(file) != '\n') {
    std::fprintf(stderr, "calc_sameness: not a recording\n");
    return 1;
  }
  CaseGenerator cases(seed);
  long mismatches = 0;
  std::string expected;
  for (long i = 0; i < count; ++i) {
    const Case c = cases.Next();
    unsigned char header[2];
    if (std::fread(header, 1, 2, file) != 2) {
      std::fprintf(stderr, "calc_sameness: the recording ends after %ld of %ld cases\n", i, count);
      return 1;
    }
    expected.resize(header[0] | header[1] << 8);
    if (std::fread(expected.data(), 1, expected.size(), file) != expected.size()) {
      std::fprintf(stderr, "calc_sameness: the recording ends inside case %ld\n", i);
      return 1;
    }
    const std::string actual = Outcome(c);
    if (actual == expected) continue;
    if (++mismatches <= MismatchesShown) {
      std::fprintf(stderr, "case %ld, %s:\n  recorded %s\n  computed %s\n", i, Describe(c).c_str(),
                   Printable(expected).c_str(), Printable(actual).c_str());
    }
  }
  if (std::fgetc(file) != EOF) {
    std::fprintf(stderr, "calc_sameness: the recording holds more than %ld cases\n", count);
    return 1;
  }
  std::printf("%ld cases, %ld differences\n", count, mismatches);
  return mismatches == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool record = argc >= 4 && argc <= 5 && std::strcmp(argv[1], "record") == 0;
  const bool check = argc == 3 && std::strcmp(argv[1], "check") == 0;
  if (!record && !check) {
    std::fprintf(stderr, "usage: %s record CASES FILE|- [SEED]\n       %s check FILE|-\n", argv[0],
                 argv[0]);
    return 2;
  }
  const char* path = record ? argv[3] : argv[2];
  const bool standardStream = std::strcmp(path, "-") == 0;
  std::FILE* file =
      standardStream ? (record ? stdout : stdin) : std::fopen(path, record ? "wb" : "rb");
  if (file == nullptr) {
    std::perror(path);
    return 2;
  }
#ifdef _WIN32
  // The outcomes are bytes; Windows' standard streams would translate line ends.
  _setmode(_fileno(file), _O_BINARY);
#endif
  static char buffer[1 << 20];
  std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
  const int status =
      record ? Record(std::strtol(argv[2], nullptr, 10),
                      argc == 5 ? std::strtoull(argv[4], nullptr, 10) : DefaultSeed, file)
             : Check(file);
  if (!standardStream) std::fclose(file);
  return status;
}
