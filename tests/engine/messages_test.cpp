// What a message shows of outside text: a line's worth, printable.
#include <gtest/gtest.h>

#include <string>

#include "engine/messages.h"

namespace {

// Compares eng::shown with expected output: 80 characters pass whole, longer text keeps its first
// 80 and gains three dots, and a backslash is doubled so that it cannot be mistaken for the start
// of an escape.
TEST(Messages, OutsideTextIsCutToALineAndItsUnprintableBytesEscaped) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"WARHAMMERONE", "WARHAMMERONE"},
        {std::string("a\nb\0c", 5), "a\\x0Ab\\x00c"},
        {"\x1b[2J\xff", "\\x1B[2J\\xFF"},
        {"back\\slash", "back\\\\slash"},
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(10'000'000, 'y'), std::string(80, 'y') + "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::shown(c.text), c.shown) << c.shown.substr(0, 20);
}

}  // namespace
