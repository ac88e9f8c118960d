// A stand-in of Open Object Rexx's package loader, for the machines that
// have no ooRexx: libZEPOK.so loaded as ooRexx loads the library of
//   ::requires 'ZEPOK' LIBRARY
// its RexxGetPackage called, the package table read as ooRexx reads it,
// and every routine called in the classic form, as ooRexx calls a routine
// of that style. ooRexx's side is written out here as its oorexxapi.h
// states it, not taken from the package's include/oorexx_package.h, so
// that a wrong value there fails here. The calls that the library makes
// into its interpreter reach the stand-in interpreter, which this program
// exports; it has none of the package's code, whose functions would take
// the place of the library's.
#include "case_file.h"
#include "model.h"
#include "standin_interpreter.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// ooRexx's declarations, under its own names.
namespace oorexx {

inline constexpr int REXX_PACKAGE_API_NO = 20081030;
inline constexpr int ROUTINE_TYPED_STYLE = 1;
inline constexpr int ROUTINE_CLASSIC_STYLE = 2;
// The SAA default size of a routine's result buffer.
inline constexpr std::size_t RXAUTOBUFLEN = 256;

struct RXSTRING {
    std::size_t strlength;
    char* strptr;
};
struct CONSTRXSTRING {
    std::size_t strlength;
    const char* strptr;
};
using RexxRoutineHandler = std::size_t(const char* name, std::size_t argc, CONSTRXSTRING* argv, const char* queue,
                                       RXSTRING* result);

struct RexxThreadContext;
struct RexxMethodEntry;
using RexxPackageLoader = void (*)(RexxThreadContext*);
using RexxPackageUnloader = void (*)(RexxThreadContext*);

struct RexxRoutineEntry {
    int style;
    int reserved1;
    const char* name;
    void* entryPoint;
    int reserved2;
    int reserved3;
};

struct RexxPackageEntry {
    int size;
    int apiVersion;
    int requiredVersion;
    const char* packageName;
    const char* packageVersion;
    RexxPackageLoader loader;
    RexxPackageUnloader unloader;
    RexxRoutineEntry* routines;
    RexxMethodEntry* methods;
};

}  // namespace oorexx

namespace zepok_test {
void PrintTo(const documented_call& c, std::ostream* os) { *os << c.where << ": " << describe(c.function.c_str(), c.arguments); }
}  // namespace zepok_test

namespace {

using zepok_test::argument;
using zepok_test::documented_call;

std::string text(const char* text) { return text == nullptr ? "(null)" : text; }

std::string upper(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return name;
}

// ooRexx calls into the package through its own declarations, which have
// the package's ABI but are other C++ types: clang's check of the types of
// calls through pointers (-fsanitize=function) would take that for a fault.
#if defined(__clang__)
#define AS_OOREXX_CALLS __attribute__((no_sanitize("function")))
#else
#define AS_OOREXX_CALLS
#endif

void* library() {
    static void* const loaded = dlopen(ZEPOK_LIBRARY, RTLD_LAZY);
    return loaded;
}

// What RexxGetPackage gives, or null where the library or its entry is
// missing (said once, by Package.LoadsWithItsEntry).
AS_OOREXX_CALLS const oorexx::RexxPackageEntry* package() {
    if (library() == nullptr) return nullptr;
    auto* const entry = reinterpret_cast<oorexx::RexxPackageEntry* (*)()>(dlsym(library(), "RexxGetPackage"));
    return entry == nullptr ? nullptr : entry();
}

const std::vector<zepok_model::function>& functions() { return zepok_model::functions(); }

// The first entries of the table, one for each function of the model, as
// far as the table goes: no further than its end, and no further than the
// model's functions (whether the table ends there is a test of its own).
std::vector<const oorexx::RexxRoutineEntry*> entries() {
    std::vector<const oorexx::RexxRoutineEntry*> found;
    if (package() == nullptr || package()->routines == nullptr) return found;
    for (const oorexx::RexxRoutineEntry* entry = package()->routines;
         found.size() < functions().size() && entry->style != 0 && entry->name != nullptr; ++entry)
        found.push_back(entry);
    return found;
}

// The routines as a program finds them: by the name of its call, which
// ooRexx takes in upper case.
const oorexx::RexxRoutineEntry* routine_named(const std::string& name) {
    for (const oorexx::RexxRoutineEntry* entry : entries())
        if (upper(entry->name) == upper(name)) return entry;
    return nullptr;
}

struct classic_answer {
    std::size_t rc;
    std::string text;     // the result, when rc is 0
    bool untouched;       // the result descriptor as it was given
    bool readable;        // the result in ooRexx's buffer, or in a block of the interpreter's memory
};

// A call as ooRexx makes it of a classic routine: the arguments as
// strings, an omitted one with no text, and a result buffer of its own.
AS_OOREXX_CALLS classic_answer call(const oorexx::RexxRoutineEntry& routine, const std::vector<argument>& arguments) {
    std::vector<oorexx::CONSTRXSTRING> argv;
    argv.reserve(arguments.size());
    for (const argument& a : arguments) argv.push_back(a ? oorexx::CONSTRXSTRING{a->size(), a->c_str()}
                                                         : oorexx::CONSTRXSTRING{0, nullptr});
    char buffer[oorexx::RXAUTOBUFLEN];
    std::memset(buffer, '?', sizeof buffer);
    oorexx::RXSTRING result = {sizeof buffer, buffer};
    auto* const handler = reinterpret_cast<oorexx::RexxRoutineHandler*>(routine.entryPoint);
    const std::string name = upper(routine.name);
    classic_answer answer{handler(name.c_str(), argv.size(), argv.data(), "SESSION", &result), "", false, false};
    answer.untouched = result.strptr == buffer && result.strlength == sizeof buffer;
    if (answer.rc != 0) return answer;
    answer.readable = result.strptr == buffer;
    for (const standin_interpreter::block& b : standin_interpreter::here().blocks)
        answer.readable = answer.readable || (result.strptr == b.address && result.strlength <= b.size);
    if (answer.readable) answer.text.assign(result.strptr, result.strlength);
    return answer;
}

TEST(Package, LoadsWithItsEntry) {
    ASSERT_NE(library(), nullptr) << dlerror();  // NOLINT(concurrency-mt-unsafe): one thread
    ASSERT_NE(dlsym(library(), "RexxGetPackage"), nullptr) << "no RexxGetPackage in " << ZEPOK_LIBRARY;
    EXPECT_NE(package(), nullptr) << "RexxGetPackage gives no package";
}

// What ooRexx reads of the package entry before its routines.
TEST(Package, EntryIsWhatOoRexxReads) {
    const oorexx::RexxPackageEntry* const p = package();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->size, static_cast<int>(sizeof(oorexx::RexxPackageEntry)));
    EXPECT_EQ(p->apiVersion, oorexx::REXX_PACKAGE_API_NO);
    EXPECT_EQ(p->requiredVersion, 0) << "the package asks for no interpreter version";
    EXPECT_EQ(text(p->packageName), ZEPOK_PACKAGE_NAME);
    EXPECT_EQ(text(p->packageVersion), ZEPOK_VERSION);
    EXPECT_EQ(p->loader, nullptr);
    EXPECT_EQ(p->unloader, nullptr);
    EXPECT_EQ(p->methods, nullptr);
    EXPECT_NE(p->routines, nullptr);
}

// The routines are the model's functions, in its order (that of the
// package's table), under their REXX names.
TEST(RoutineTable, NamesTheFunctionsInTheirOrder) {
    std::vector<std::string> names, expected;
    for (const oorexx::RexxRoutineEntry* entry : entries()) names.push_back(entry->name);
    for (const auto& function : functions()) expected.emplace_back(function.name);
    EXPECT_EQ(names, expected);
}

std::string style_name(int style) {
    switch (style) {
        case oorexx::ROUTINE_CLASSIC_STYLE: return "classic";
        case oorexx::ROUTINE_TYPED_STYLE: return "typed (called with a thread context)";
        default: return "style " + std::to_string(style);
    }
}

// Every routine is called the classic way: the SAA form, in which Regina
// calls the exports too. numinit and numdrop are the package's own, which
// register nothing; the others are the exported functions.
TEST(RoutineTable, EveryRoutineIsClassicAndItsFunction) {
    ASSERT_EQ(entries().size(), functions().size());
    for (std::size_t i = 0; i < functions().size(); ++i) {
        const oorexx::RexxRoutineEntry& entry = *entries()[i];
        const std::string name(functions()[i].name);
        EXPECT_EQ(style_name(entry.style), style_name(oorexx::ROUTINE_CLASSIC_STYLE)) << entry.name;
        EXPECT_EQ(entry.reserved1, 0) << entry.name;
        EXPECT_EQ(entry.reserved2, 0) << entry.name;
        EXPECT_EQ(entry.reserved3, 0) << entry.name;
        EXPECT_NE(entry.entryPoint, nullptr) << entry.name;
        const bool exported = entry.entryPoint == dlsym(library(), name.c_str());
        if (functions()[i].kind == zepok_model::registration)
            EXPECT_FALSE(exported) << entry.name << " is the exported one, which registers in rxapi";
        else
            EXPECT_TRUE(exported) << entry.name << " is not the exported " << name;
    }
}

// ooRexx reads the table up to an entry that is all zero, ooRexx's
// REXX_LAST_ROUTINE(): it must come right after the last function.
TEST(RoutineTable, EndsWithAnAllZeroEntry) {
    ASSERT_EQ(entries().size(), functions().size());
    const oorexx::RexxRoutineEntry& end = package()->routines[functions().size()];
    EXPECT_EQ(end.style, 0);
    EXPECT_EQ(end.reserved1, 0);
    EXPECT_EQ(static_cast<const void*>(end.name), nullptr);  // not read: it may point anywhere
    EXPECT_EQ(end.entryPoint, nullptr);
    EXPECT_EQ(end.reserved2, 0);
    EXPECT_EQ(end.reserved3, 0);
}

// The documented calls through the table: the results and refusals of
// the exports, as the case files state them.
class DocumentedCalls : public testing::TestWithParam<documented_call> {};

TEST_P(DocumentedCalls, GiveTheDocumentedResult) {
    const documented_call& c = GetParam();
    const oorexx::RexxRoutineEntry* const routine = routine_named(c.function);
    ASSERT_NE(routine, nullptr) << "no routine " << c.function;
    standin_interpreter::clear();
    const classic_answer answer = call(*routine, c.arguments);
    if (!c.result) {
        EXPECT_EQ(answer.rc, 40u) << "refused with error 40";
        EXPECT_TRUE(answer.untouched) << "a refused call wrote a result";
    } else {
        ASSERT_EQ(answer.rc, 0u);
        EXPECT_TRUE(answer.readable) << "the result is neither in ooRexx's buffer nor in the interpreter's memory";
        EXPECT_EQ(answer.text, *c.result);
    }
    EXPECT_TRUE(standin_interpreter::here().registered.empty()) << "registered " << standin_interpreter::here().registered.size();
    EXPECT_TRUE(standin_interpreter::here().deregistered.empty())
        << "deregistered " << standin_interpreter::here().deregistered.size();
    standin_interpreter::clear();
}

INSTANTIATE_TEST_SUITE_P(CaseFiles, DocumentedCalls, testing::ValuesIn(zepok_test::documented_calls()));

// numinit and numdrop as ::requires loads them: the functions are in the
// program already, so they register and deregister nothing, and they
// refuse any argument, as the exports do.
TEST(Registration, ServesAndRefusesAndRegistersNothing) {
    struct row {
        std::vector<argument> arguments;
        std::size_t rc;
    };
    const row rows[] = {
        {{}, 0}, {{""}, 40}, {{std::nullopt}, 40}, {{"1"}, 40}, {{std::nullopt, std::nullopt}, 40}, {{"x", "y"}, 40},
    };
    for (const auto& function : functions()) {
        if (function.kind != zepok_model::registration) continue;
        const oorexx::RexxRoutineEntry* const routine = routine_named(std::string(function.name));
        ASSERT_NE(routine, nullptr) << "no routine " << function.name;
        for (const row& r : rows) {
            const std::string where = zepok_test::describe(std::string(function.name).c_str(), r.arguments);
            standin_interpreter::clear();
            const classic_answer answer = call(*routine, r.arguments);
            EXPECT_EQ(answer.rc, r.rc) << where;
            if (answer.rc == 0) {
                EXPECT_TRUE(answer.readable) << where;
                EXPECT_EQ(answer.text, "") << where;
            } else {
                EXPECT_TRUE(answer.untouched) << where << ": a refused call wrote a result";
            }
            EXPECT_TRUE(standin_interpreter::here().registered.empty()) << where << " registered";
            EXPECT_TRUE(standin_interpreter::here().deregistered.empty()) << where << " deregistered";
        }
    }
    standin_interpreter::clear();
}

}  // namespace
