// The type table: the committed enum matches tools/types.txt, types keep the
// numbers their handlers are keyed by, the registry gets every type, and the
// generator refuses a table it cannot turn into one enum.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "assets/type_ids.h"
#include "assets/types.h"

namespace {

namespace fs = std::filesystem;

// Comes from the build, so the tests find the generator whatever directory they are started in.
const std::string kSource = OSKARA_SOURCE_DIR;

// The quotes keep spaces and other shell characters in a path literal. The path itself must not
// contain a single quote.
std::string shell_quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// A file that cannot be opened reads as an empty string, so a search in the result then fails
// instead of throwing.
std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the
// generator is started. An existing file is replaced.
void write(const fs::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

// Runs the generator; true when it exits with 0.
bool generate(const std::string& args, const fs::path& errors = "/dev/null") {
    // The arguments go to the shell as they are, so callers must quote any path in them. The
    // redirection empties the error file first, which leaves it with the messages of this run
    // alone.
    const std::string command = "python3 " + shell_quoted(kSource + "/tools/gen_types.py") + " " +
                                args + " 2>" + shell_quoted(errors);
    return std::system(command.c_str()) == 0;
}

// Passes no paths, so the generator works on its default table and header.
TEST(TypeTable, CommittedHeaderIsUpToDateWithTheTable) {
    EXPECT_TRUE(generate("--check")) << "run tools/gen_types.py and commit src/assets/type_ids.h";
}

// The id comes from the compiled enum and the number is written out by hand, so a type that is
// renumbered shows up as a mismatch.
struct Known {
    int id;
    int number;
    const char* registered;  // the name the registry holds for that number
};

// Types that handlers and other types find by number.
const Known kKnown[] = {
    {T::PLAYERDUMMY, 1377, "PLAYERDUMMY"},
    {T::PLAYERDUMMYTWO, 1378, "PLAYERDUMMYTWO"},
    {T::ENEMYDUMMYSOFT, 361, "ENEMYDUMMYSOFT"},
    {T::ENEMYDUMMYSM, 362, "ENEMYDUMMYSM"},
    {T::ENEMYDUMMYLG, 363, "ENEMYDUMMYLG"},
    {T::HURTS, 32, "HURTS"},
    {T::WALLBLOCK, 142, "WALLBLOCK"},
    {T::WM, 711, "WM"},
    {T::WMBUBBLEUP, 729, "WMBUBBLEUP"},
    {T::WEAPONphoenixballR, 788, "WEAPONphoenixballR"},
    {T::ENEMYWEAPONDUMMY, 889, "ENEMYWEAPONDUMMY"},
    {T::WOODARROWZ, 893, "WOODARROWZ"},
    {T::MAINFLOORSOLID, 1401, "MAINFLOORSOLID"},
    {T::GATEKEEPER, 1225, "GATEKEEPER"},
    {T::DONVINCHIALTTWO, 1286, "DONVINCHIALTTWO"},
    {T::CUTSCNEVIL, 1514, "CUTSCNEVIL"},
    {T::CLIMBABLE, 661, "CLIMBABLE"},
    // second names share their type's number
    {T::LEDGEFLOOR, 99, "ONEWAYFLOOR"},
    {T::CREEPERSHOT, 869, "GOOIEORB"},
};

TEST(TypeTable, TypesKeepTheirNumbersInTheEnumAndTheRegistry) {
    eng::Types types;
    game::declare_types(types);
    for (const Known& k : kKnown) {
        EXPECT_EQ(k.id, k.number) << k.registered;
        EXPECT_EQ(types.name(k.number), k.registered) << k.number;
        EXPECT_EQ(types.find(k.registered), k.number) << k.registered;
    }
    // The number 99 is reachable through ONEWAYFLOOR, while the second name exists in the enum
    // only.
    EXPECT_EQ(types.find("LEDGEFLOOR"), eng::kNoType) << "second names are not registered";
}

// Equal sizes, names without repeats and a successful lookup of each name together show that the
// registry and kTypeNames hold the same types.
TEST(TypeTable, RegistryHoldsEveryTypeOnceAndUnnumberedOnesFollowFrom2000) {
    eng::Types types;
    game::declare_types(types);
    EXPECT_EQ(types.all().size(), std::size(kTypeNames));
    std::set<std::string> names;
    int automatic = 0;
    for (const auto& type : kTypeNames) {
        EXPECT_TRUE(names.insert(type.name).second) << type.name;
        EXPECT_EQ(types.find(type.name), type.id) << type.name;
        if (type.id >= 2000) ++automatic;
    }
    // numbers from 2000 are handed out one after another
    for (int id = 2000; id < 2000 + automatic; ++id) EXPECT_TRUE(types.has(id)) << id;
    // The first number after the run must be free: with three automatic types, 2000 to 2002 are
    // taken and 2003 is not.
    EXPECT_FALSE(types.has(2000 + automatic));
}

// Gives each test its own temporary directory for the table, the header and the error output, so
// the committed files are never written to.
class TypeTableGenerator : public ::testing::Test {
   protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "oskara-types-XXXXXX").string();
        // Replaces the XXXXXX inside the string with the name it created, which is why the pattern
        // is a modifiable std::string. When this fails, the test body does not run.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed cleanup here instead of throwing, and
        // the test result is unaffected.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string paths() const {
        return "--table " + shell_quoted(table()) + " --header " + shell_quoted(header());
    }
    fs::path table() const { return dir_ / "types.txt"; }
    fs::path header() const { return dir_ / "type_ids.h"; }
    fs::path errors() const { return dir_ / "errors.txt"; }

   private:
    fs::path dir_;
};

// The message is a part of the expected error text, found by substring search, so the wording
// around it may change freely.
struct Bad {
    const char* what;
    const char* table;
    const char* message;
};

const Bad kBad[] = {
    {"one name twice", "A 1\nB 2\nA 3\n", "duplicate name A"},
    {"a numbered and an unnumbered name", "A 1\nA\n", "duplicate name A"},
    {"one number twice", "A 7\nB 7\n", "duplicate number 7"},
    {"a number in the automatic range", "A 2000\n", "below 2000"},
    {"a second name of no type", "A 1\nB = C\n", "C is no type"},
    {"a second name of a second name", "A 1\nB = A\nC = B\n", "B is another second name"},
    {"a second name taken by a type", "A 1\nA = A\n", "duplicate name A"},
    {"a line of three words", "A 1 2\n", "expected"},
    {"a name C++ cannot hold", "1A\n", "cannot be a C++ name"},
};

TEST_F(TypeTableGenerator, RefusesABadTableAndWritesNothing) {
    for (const Bad& bad : kBad) {
        SCOPED_TRACE(bad.what);
        write(table(), bad.table);
        EXPECT_FALSE(generate(paths(), errors()));
        EXPECT_NE(read(errors()).find(bad.message), std::string::npos) << read(errors());
        // The rows share one directory, so this also relies on no earlier row having left a header
        // behind.
        EXPECT_FALSE(fs::exists(header()));
    }
}

// B and C, which have no number, get 2000 and 2001 in file order. A keeps its 5 and uses up none
// of the automatic numbers, and neither does the second name D.
TEST_F(TypeTableGenerator, NumbersUnnumberedTypesInFileOrderAndAppendingKeepsThem) {
    write(table(), "# a comment\nB\nA 5\n\nC\nD = A\n");
    ASSERT_TRUE(generate(paths()));
    std::string text = read(header());
    for (const char* line : {"B = 2000,", "A = 5,", "C = 2001,", "D = A,", "{T::A, \"A\"},"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("{T::D,"), std::string::npos) << "a second name is not a registry entry";
    EXPECT_TRUE(generate("--check " + paths()));

    // Appends E to the same table. The check must come before the header is generated again, while
    // it still lacks E; afterwards B and C keep their numbers and E gets 2002.
    write(table(), "# a comment\nB\nA 5\n\nC\nD = A\nE\n");
    EXPECT_FALSE(generate("--check " + paths())) << "the header no longer matches the table";
    ASSERT_TRUE(generate(paths()));
    text = read(header());
    for (const char* line : {"B = 2000,", "C = 2001,", "E = 2002,"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace
