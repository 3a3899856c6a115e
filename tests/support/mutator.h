// Bounded random mutation of a good input, for the loaders' fuzz tests: a
// fixed seed gives a fixed sequence of damaged copies.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace test {

// Damages copies of a good input so that a loader can be fed data that is broken yet still close
// to valid. Each copy starts again from the good input, so damage does not pile up from round to
// round. All choices come from one generator whose state runs on between copies: fuzz seeds it
// once, and to get the copy of a late round again, the rounds before it must be run too.
class Mutator {
   public:
    explicit Mutator(std::uint64_t seed) : rng_(seed) {}

    // A copy of `good` with one to four random changes: bytes changed, spans
    // cut, doubled or swapped, tokens and numbers put in, the end cut off.
    std::string mutate(const std::string& good) {
        std::string s = good;
        const int changes = 1 + below(4);
        // Each change works on the result of the one before. A cut can leave nothing, and the loop
        // must then stop, since below(0) would divide by zero; an empty input comes back as it is.
        for (int n = 0; n < changes && !s.empty(); ++n) {
            const size_t at = static_cast<size_t>(below(static_cast<int>(s.size())));
            // One to 64 bytes, clipped at the end: with 100 bytes, at 90 and a draw of 40, min(10,
            // 41) gives 10.
            const size_t span = std::min(s.size() - at, static_cast<size_t>(1 + below(64)));
            switch (below(7)) {
                case 0:
                    s[at] = static_cast<char>(below(256));
                    break;
                case 1:
                    s.erase(at, span);
                    break;
                case 2:
                    s.insert(at, s.substr(at, span));
                    break;
                case 3:
                    s.insert(at, token());
                    break;
                case 4: {  // a number of the input becomes an awkward one
                    // The search runs forward and can start inside a number: from the 3 of 1234
                    // only 34 is replaced. Without a digit ahead, the change does nothing.
                    const size_t d = s.find_first_of("0123456789", at);
                    if (d == std::string::npos) break;
                    // A minus before the first digit stays, so -5 can become --1.
                    const size_t end = s.find_first_not_of("0123456789.e-", d);
                    s.replace(d, (end == std::string::npos ? s.size() : end) - d, number());
                    break;
                }
                case 5:
                    s.resize(at);
                    break;
                default: {
                    const size_t other = static_cast<size_t>(below(static_cast<int>(s.size())));
                    // Both spans must end inside the string: with 100 bytes, at 90 and other 95,
                    // at most 5 bytes are swapped.
                    const size_t len = std::min({span, s.size() - other, s.size() - at});
                    for (size_t k = 0; k < len; ++k) std::swap(s[at + k], s[other + k]);
                    break;
                }
            }
        }
        return s;
    }

   private:
    // Needs n above 0. The plain remainder keeps the sequence the same with every standard
    // library, which std::uniform_int_distribution does not promise.
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    std::string token() {
        static const char* const kTokens[] = {"null",
                                              "true",
                                              "false",
                                              "[]",
                                              "{}",
                                              "\"\"",
                                              ",",
                                              ":",
                                              "[",
                                              "{",
                                              "}",
                                              "]",
                                              "\"../x\"",
                                              "\"/etc/passwd\"",
                                              "\"\\u0000\"",
                                              "\"\\ud800\"",
                                              "-",
                                              "\"a\":1,",
                                              "[[[[[[[[[[[[[[[[[[[[[[[[",
                                              "\xff\xfe"};
        return kTokens[below(static_cast<int>(std::size(kTokens)))];
    }
    std::string number() {
        // Among these are the ends of the signed 64-bit range, one past the unsigned one, and
        // 1e999, too large for a double.
        static const char* const kNumbers[] = {"0",
                                               "-1",
                                               "1e308",
                                               "-1e308",
                                               "1e999",
                                               "-0",
                                               "0.5",
                                               "9223372036854775807",
                                               "-9223372036854775808",
                                               "18446744073709551616",
                                               "4294967296",
                                               "12",
                                               "255",
                                               "256",
                                               "100000",
                                               "1e-320",
                                               "7"};
        return kNumbers[below(static_cast<int>(std::size(kNumbers)))];
    }
    std::mt19937_64 rng_;
};

// Runs `body` on `rounds` mutated copies; a fixed seed and count give the
// same copies on every machine, however fast.
template <class Body>
int fuzz(const std::string& good, std::uint64_t seed, int rounds, Body body) {
    Mutator m(seed);
    for (int n = 0; n < rounds; ++n) body(m.mutate(good));
    return rounds;
}

}  // namespace test
