#include <array>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/program.h"
#include "capture.h"

namespace {

// A program of two parameters whose second must exceed its first.
struct pair {
    int lo;
    int hi;
};

constexpr std::array fields{
    console::field<pair>{"lo", &pair::lo, 3, -5, 100, "le premier", "the first"},
    console::field<pair>{"hi", &pair::hi, 7, 1, 100, "le second", "the second"},
};

console::objection<pair> hi_above_lo(const pair& v)
{
    if (v.hi > v.lo)
        return {};
    return {&pair::hi, "doit etre superieur a lo"};
}

// The values it would run on, kept for the test to see.
pair ran{};

void keep(const pair& v)
{
    ran = v;
}

const console::descriptor demo = console::describe<fields, hi_above_lo, keep>(
    "demo", console::program_kind::console, "hi above lo", "A demonstration.");

struct Outcome {
    int status;
    int lo;
    int hi;
    std::string err;
    std::string out;
};

Outcome run(std::vector<const char*> args)
{
    args.insert(args.begin(), "demo");
    Outcome outcome{};
    int values[2] = {-99, -99};
    outcome.out = capture_stdout([&] {
        outcome.err = capture_stderr([&] {
            outcome.status = console::read_instance(demo, static_cast<int>(args.size()), args.data(), values);
        });
    });
    outcome.lo = values[0];
    outcome.hi = values[1];
    return outcome;
}

TEST(ReadInstance, AcceptedInstancesRun)
{
    struct Case {
        std::vector<const char*> args;
        int lo;
        int hi;
    } cases[] = {
        {{}, 3, 7},                    // the compiled-in instance
        {{"3", "7"}, 3, 7},            // the same, typed
        {{"-5", "1"}, -5, 1},          // both lower bounds; a '-' before a digit is no option
        {{"99", "100"}, 99, 100},      // the upper bound
        {{"007", "08"}, 7, 8},         // leading zeros are still decimal
        {{"-0", "1"}, 0, 1},
        {{"hi=50"}, 3, 50},            // a named one; the other keeps its value
        {{"hi=9", "lo=8"}, 8, 9},      // named, in any order
        {{"--", "-5", "1"}, -5, 1},    // "--" ends the options and is no value
        {{"-5", "--", "1"}, -5, 1},    // wherever it stands
        {{"3", "7", "--"}, 3, 7},
        {{"--"}, 3, 7},                // alone: the compiled-in instance
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, -1) << o.err;
        EXPECT_EQ(o.lo, c.lo);
        EXPECT_EQ(o.hi, c.hi);
        EXPECT_EQ(o.err, "");
    }
}

TEST(ReadInstance, RefusedInstancesSayWhatAndWhyOnOneLine)
{
    struct Case {
        std::vector<const char*> args;
        const char* err;
    } cases[] = {
        {{"4"}, "demo: 1 argument : il faut aucun argument ou 2 (lo hi), ou des parametres nommes\n"},
        {{"1", "2", "3"}, "demo: 3 arguments : il faut aucun argument ou 2 (lo hi), ou des parametres nommes\n"},
        {{"-6", "7"}, "demo: lo = -6 : doit etre entre -5 et 100\n"},
        {{"3", "101"}, "demo: hi = 101 : doit etre entre 1 et 100\n"},
        {{"3", "0"}, "demo: hi = 0 : doit etre entre 1 et 100\n"},
        {{"3", "9999999999"}, "demo: hi = 9999999999 : doit etre entre 1 et 100\n"},
        {{"3", "99999999999"}, "demo: hi = 99999999999 : doit etre un entier decimal\n"},
        {{"3", "+7"}, "demo: hi = +7 : doit etre un entier decimal\n"},
        {{"3", " 7"}, "demo: hi =  7 : doit etre un entier decimal\n"},
        {{"3", "7 "}, "demo: hi = 7  : doit etre un entier decimal\n"},
        {{"3", "0x10"}, "demo: hi = 0x10 : doit etre un entier decimal\n"},
        {{"3", "1e2"}, "demo: hi = 1e2 : doit etre un entier decimal\n"},
        {{"3", ""}, "demo: hi =  : doit etre un entier decimal\n"},
        {{"3", "-"}, "demo: hi = - : doit etre un entier decimal\n"},
        {{"5", "5"}, "demo: hi = 5 : doit etre superieur a lo\n"},
        {{"hi=2", "lo=2"}, "demo: hi = 2 : doit etre superieur a lo\n"},
        {{"lo=1", "lo=2"}, "demo: lo=2 : parametre donne deux fois\n"},
        {{"mid=1"}, "demo: mid=1 : parametre inconnu (lo hi)\n"},
        {{"=1"}, "demo: =1 : parametre inconnu (lo hi)\n"},
        {{"lo=1", "2"}, "demo: 2 : les arguments sont tous nommes (nom=valeur) ou aucun ne l'est\n"},
        {{"lo=", "hi=4"}, "demo: lo =  : doit etre un entier decimal\n"},
        // Options: one not known is refused by its name, wherever it stands;
        // after "--" nothing is an option, and a value is refused as a value.
        {{"--foo"}, "demo: --foo : option inconnue (voir --help)\n"},
        {{"3", "7", "--helpx"}, "demo: --helpx : option inconnue (voir --help)\n"},
        {{"-x", "7"}, "demo: -x : option inconnue (voir --help)\n"},
        {{"-help"}, "demo: -help : option inconnue (voir --help)\n"},
        {{"--Help"}, "demo: --Help : option inconnue (voir --help)\n"},
        {{"--version=1"}, "demo: --version=1 : option inconnue (voir --help)\n"},
        {{"---"}, "demo: --- : option inconnue (voir --help)\n"},
        {{"--foo", "--bar"}, "demo: --foo : option inconnue (voir --help)\n"},
        {{"lo=1", "-h1"}, "demo: -h1 : option inconnue (voir --help)\n"},
        {{"--\x1b"}, "demo: --\\x1B : option inconnue (voir --help)\n"},
        {{"-5x", "7"}, "demo: lo = -5x : doit etre un entier decimal\n"},
        {{"-"}, "demo: 1 argument : il faut aucun argument ou 2 (lo hi), ou des parametres nommes\n"},
        {{"--", "--foo", "7"}, "demo: lo = --foo : doit etre un entier decimal\n"},
        {{"--", "--", "7"}, "demo: lo = -- : doit etre un entier decimal\n"},
        {{"--", "--version"}, "demo: 1 argument : il faut aucun argument ou 2 (lo hi), ou des parametres nommes\n"},
        {{"lo=--x"}, "demo: lo = --x : doit etre un entier decimal\n"},
        {{"--", "-6", "7"}, "demo: lo = -6 : doit etre entre -5 et 100\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, 2) << c.err;
        EXPECT_EQ(o.err, c.err);
    }
}

TEST(ReadInstance, TypedTextComesBackPrintableAndShort)
{
    // Control bytes and bytes outside ASCII come back as \xNN, so that no
    // argument can send escape sequences to the terminal; long text is cut.
    EXPECT_EQ(run({"3", "\x1b[2J"}).err, "demo: hi = \\x1B[2J : doit etre un entier decimal\n");
    EXPECT_EQ(run({"3", "\xc3\xa9"}).err, "demo: hi = \\xC3\\xA9 : doit etre un entier decimal\n");
    const std::string long_text(50, '7');
    EXPECT_EQ(run({"3", long_text.c_str()}).err,
              "demo: hi = " + std::string(40, '7') + "... : doit etre un entier decimal\n");
}

// The printable range is 0x20 (blank) to 0x7E (~): the bytes just outside
// it, 0x1F and DEL (0x7F), come back escaped, like 0x01, 0x80 and 0xFF.
TEST(ReadInstance, PrintableRangeEndsAtItsEdges)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"\x1f", "\\x1F"}, {" ", " "},         {"~", "~"},         {"\x7f", "\\x7F"},
        {"\x01", "\\x01"}, {"\x80", "\\x80"}, {"\xff", "\\xFF"}, {"a\x7f" "b", "a\\x7F" "b"},
        {"!", "!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(console::shown(c.typed), c.shown) << c.shown;
        EXPECT_EQ(run({"3", c.typed}).err, std::string("demo: hi = ") + c.shown + " : doit etre un entier decimal\n")
            << c.shown;
        const std::string named = std::string("x=") + c.typed;
        EXPECT_EQ(run({named.c_str()}).err, std::string("demo: x=") + c.shown + " : parametre inconnu (lo hi)\n")
            << c.shown;
    }
}

// At most SHOWN_MAX = 40 bytes come back: a text of exactly 40 whole and
// without "...", one of 41 cut to its first 40 and "..."; an escaped byte
// counts as one byte typed.
TEST(ReadInstance, TypedTextIsCutJustPastItsLimit)
{
    ASSERT_EQ(console::SHOWN_MAX, 40u);
    const std::string forty(40, '7');
    const std::string forty_one = forty + "8";
    EXPECT_EQ(console::shown(forty.c_str()), forty);
    EXPECT_EQ(console::shown(forty_one.c_str()), forty + "...");
    EXPECT_EQ(console::shown(std::string(39, '7').c_str()), std::string(39, '7'));
    EXPECT_EQ(console::shown(""), "");
    EXPECT_EQ(run({"3", forty.c_str()}).err, "demo: hi = " + forty + " : doit etre un entier decimal\n");
    EXPECT_EQ(run({"3", forty_one.c_str()}).err, "demo: hi = " + forty + "... : doit etre un entier decimal\n");
    // A named argument is shown whole, name included, up to the same limit.
    const std::string named_forty = "x=" + std::string(38, 'y');
    const std::string named_forty_one = named_forty + "z";
    EXPECT_EQ(run({named_forty.c_str()}).err, "demo: " + named_forty + " : parametre inconnu (lo hi)\n");
    EXPECT_EQ(run({named_forty_one.c_str()}).err, "demo: " + named_forty + "... : parametre inconnu (lo hi)\n");
    std::string escapes;
    for (int i = 0; i < 40; ++i)
        escapes += "\\x7F";
    EXPECT_EQ(console::shown(std::string(40, '\x7f').c_str()), escapes);
    EXPECT_EQ(console::shown(std::string(41, '\x7f').c_str()), escapes + "...");
}

// --help, -h and --parameters stand for the whole command line: with any
// other argument, before or after, --explain too, they are refused on one
// line, and nothing reaches standard output; with the explain switch read
// (as a console program reads it) or not (as a gallery does).
TEST(ReadInstance, FlagsAreRefusedWithOtherArguments)
{
    const struct {
        std::vector<const char*> args;
        const char* err;
    } cases[] = {
        {{"--help", "5"}, "demo: --help : s'emploie seul, sans autre argument\n"},
        {{"5", "--help"}, "demo: --help : s'emploie seul, sans autre argument\n"},
        {{"--parameters", "5"}, "demo: --parameters : s'emploie seul, sans autre argument\n"},
        {{"5", "--parameters"}, "demo: --parameters : s'emploie seul, sans autre argument\n"},
        {{"-h", "lo=1"}, "demo: -h : s'emploie seul, sans autre argument\n"},
        {{"3", "7", "-h"}, "demo: -h : s'emploie seul, sans autre argument\n"},
        {{"--help", "--help"}, "demo: --help : s'emploie seul, sans autre argument\n"},
        {{"--help", ""}, "demo: --help : s'emploie seul, sans autre argument\n"},
        {{"--help", "--explain"}, "demo: --help : s'emploie seul, sans autre argument\n"},
        {{"--explain", "--parameters"}, "demo: --parameters : s'emploie seul, sans autre argument\n"},
        {{"--explain", "-h", "5"}, "demo: -h : s'emploie seul, sans autre argument\n"},
        {{"--version", "5"}, "demo: --version : s'emploie seul, sans autre argument\n"},
        {{"--explain", "--version"}, "demo: --version : s'emploie seul, sans autre argument\n"},
        {{"--version", "--"}, "demo: --version : s'emploie seul, sans autre argument\n"},
        {{"--version", "--help"}, "demo: --version : s'emploie seul, sans autre argument\n"},
        {{"--help", "--foo"}, "demo: --help : s'emploie seul, sans autre argument\n"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv = c.args;
        argv.insert(argv.begin(), "demo");
        const int argc = static_cast<int>(argv.size());
        for (const bool read_explain : {true, false}) {
            int values[2] = {-99, -99};
            int status = -1;
            bool explain = false;
            std::string err;
            const std::string out = capture_stdout([&] {
                err = capture_stderr([&] {
                    status = console::read_instance(demo, argc, argv.data(), values, read_explain ? &explain : nullptr);
                });
            });
            EXPECT_EQ(status, 2) << c.err;
            EXPECT_EQ(err, c.err);
            EXPECT_EQ(out, "") << c.err;
        }
    }
}

// --parameters alone: the descriptor as tab-separated lines, one per
// parameter with its name, default, range and meaning.
TEST(ReadInstance, ParametersAlonePrintTheDescriptorTable)
{
    const Outcome o = run({"--parameters"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, "program\tdemo\n"
                     "kind\tconsole\n"
                     "usage\tdemo [lo hi]\n"
                     "parameter\tlo\t3\t-5\t100\tle premier\tthe first\n"
                     "parameter\thi\t7\t1\t100\tle second\tthe second\n"
                     "conditions\thi above lo\n"
                     "about\tA demonstration.\n"
                     "option\t--explain\texplains each line of the transcript\n"
                     "explanation\t    \u25b8 \n");
}

TEST(ReadInstance, HelpListsEveryParameterWithItsRangeAndDefault)
{
    for (const char* flag : {"--help", "-h"}) {
        int status = -1;
        const std::string out = capture_stdout([&] {
            const char* argv[] = {"demo", flag};
            int values[2];
            status = console::read_instance(demo, 2, argv, values);
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, "usage: demo [lo hi]\n"
                       "       demo lo=3 hi=7\n"
                       "\n"
                       "  lo     le premier, de -5 a 100 (3 par defaut)\n"
                       "  hi     le second, de 1 a 100 (7 par defaut)\n"
                       "\n"
                       "Conditions: hi above lo\n"
                       "\n"
                       "Sans argument, l'instance d'origine; un parametre non nomme garde sa valeur.\n"
                       "Avec --explain, chaque ligne est suivie de son explication (en anglais).\n"
                       "Avec --version, le nom du programme et sa version.\n"
                       "Apres --, tout argument est une valeur, meme -5.\n");
    }
}

// --version alone: the program's name, the suite's and its version (those
// of the build, SUITE_PACKAGE and SUITE_VERSION), on one line.
TEST(ReadInstance, VersionAloneNamesTheProgramAndItsVersion)
{
    const Outcome o = run({"--version"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, std::string("demo (") + SUITE_PACKAGE + ") " + SUITE_VERSION + "\n");
    EXPECT_TRUE(std::regex_match(SUITE_VERSION, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << SUITE_VERSION;
}

} // namespace

// A program of two parameters written as expressions: the texts reach its
// check as typed, and the check's refusal names the parameter and shows its text.
constexpr std::array<console::parameter, 2> written{{
    {"x", 0, 0, 0, "le premier", "the first", "2^10"},
    {"y", 0, 0, 0, "le second", "the second", "1+1"},
}};

// Refuses a y that holds a letter, as a program's own reader would.
console::refusal no_letters(std::span<const std::string> texts)
{
    for (const char c : texts[1])
        if (c >= 'a' && c <= 'z')
            return {1, "lettre en colonne 1"};
    return {-1, ""};
}

void ignore_texts(std::span<const std::string>) {}

const console::descriptor texts_demo = {
    "texts", console::program_kind::console, written, "none", "Texts.", 0, 0, nullptr, nullptr, &no_letters,
    &ignore_texts};

TEST(ReadInstance, ExpressionParametersKeepTheirTexts)
{
    struct Case {
        std::vector<const char*> args;
        int status;
        std::vector<std::string> texts;
        std::string err;
    } cases[] = {
        {{}, -1, {"2^10", "1+1"}, ""},
        {{"3*4", "(5)"}, -1, {"3*4", "(5)"}, ""},
        {{"y=-7"}, -1, {"2^10", "-7"}, ""},
        {{"1", "abc"}, 2, {"1", "abc"}, "texts: y = abc : lettre en colonne 1\n"},
        {{"1"}, 2, {"2^10", "1+1"},
         "texts: 1 argument : il faut aucun argument ou 2 (x y), ou des parametres nommes\n"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "texts");
        int values[2] = {-99, -99};
        std::vector<std::string> texts(2);
        int status = 0;
        const std::string err = capture_stderr([&] {
            status = console::read_instance(texts_demo, static_cast<int>(args.size()), args.data(), values, nullptr,
                                            texts);
        });
        EXPECT_EQ(status, c.status) << err;
        EXPECT_EQ(err, c.err);
        if (c.status < 0) {
            EXPECT_EQ(texts, c.texts);
        }
    }
}

TEST(ReadInstance, ExpressionParametersDescribeThemselves)
{
    const char* argv[] = {"texts", "--parameters"};
    int values[2] = {0, 0};
    std::vector<std::string> texts(2);
    const std::string out = capture_stdout([&] { console::read_instance(texts_demo, 2, argv, values, nullptr, texts); });
    EXPECT_NE(out.find("parameter\tx\t2^10\texpression\texpression\tle premier\tthe first\n"), std::string::npos) << out;
    const char* help[] = {"texts", "--help"};
    const std::string shown = capture_stdout([&] { console::read_instance(texts_demo, 2, help, values, nullptr, texts); });
    EXPECT_NE(shown.find("  y      le second (1+1 par defaut)\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("texts x=2^10 y=1+1"), std::string::npos) << shown;
}
