// The package entry that ooRexx finds in libZEPOK.so, judged with ooRexx's
// own declarations: the oorexxapi.h of the ooRexx that configuring found
// (tests/CMakeLists.txt), which the package does not build with. The
// structures of include/oorexx_package.h have ooRexx's layout on this
// machine's ABI, the constants are ooRexx's, and the library read as
// ooRexx reads it gives the functions that the model of the package knows,
// in its order, as classic routines that answer a call made through
// ooRexx's routine type.
//   oorexx_package_layout LIBRARY    exits 0 when every check passes
// The interpreter's calls that the library makes are the stand-in's.
#include "oorexx_package.h"
#include "model.h"
#include "standin_interpreter.h"

#include <oorexxapi.h>

#include <dlfcn.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using zepok::oorexx::classic_string;
using routine_entry = zepok::oorexx::routine_entry<RexxRoutineHandler>;
using package_entry = zepok::oorexx::package_entry<RexxRoutineHandler>;

// A field of ours stands where ooRexx's stands, and is as wide.
template <typename our_field, typename their_field>
constexpr bool same_place(std::size_t our_offset, std::size_t their_offset) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the widths of pointer fields are what is compared
    return our_offset == their_offset && sizeof(our_field) == sizeof(their_field);
}
#define SAME_FIELD(ours, theirs, field, their_field)                                \
    static_assert(same_place<decltype(ours::field), decltype(theirs::their_field)>( \
                      offsetof(ours, field), offsetof(theirs, their_field)),        \
                  #field " of " #ours " and " #their_field " of " #theirs)

static_assert(zepok::oorexx::package_api_version == REXX_PACKAGE_API_NO);
static_assert(zepok::oorexx::classic_routine_style == ROUTINE_CLASSIC_STYLE);
static_assert(zepok::oorexx::any_interpreter_version == 0);

static_assert(sizeof(classic_string) == sizeof(RXSTRING));
static_assert(sizeof(classic_string) == sizeof(CONSTRXSTRING));
SAME_FIELD(classic_string, RXSTRING, strlength, strlength);
SAME_FIELD(classic_string, RXSTRING, strptr, strptr);
SAME_FIELD(classic_string, CONSTRXSTRING, strlength, strlength);
SAME_FIELD(classic_string, CONSTRXSTRING, strptr, strptr);
// ooRexx's classic routine: the parameters of the SAA form, in which the
// package's routines are defined, with strings of the package's layout.
static_assert(std::is_same_v<RexxRoutineHandler,
                             std::size_t(CONSTANT_STRING, std::size_t, PCONSTRXSTRING, CONSTANT_STRING, PRXSTRING)>);
static_assert(std::is_same_v<CONSTANT_STRING, const char*>);

static_assert(sizeof(routine_entry) == sizeof(RexxRoutineEntry));
SAME_FIELD(routine_entry, RexxRoutineEntry, style, style);
SAME_FIELD(routine_entry, RexxRoutineEntry, reserved1, reserved1);
SAME_FIELD(routine_entry, RexxRoutineEntry, name, name);
SAME_FIELD(routine_entry, RexxRoutineEntry, entry_point, entryPoint);
SAME_FIELD(routine_entry, RexxRoutineEntry, reserved2, reserved2);
SAME_FIELD(routine_entry, RexxRoutineEntry, reserved3, reserved3);

static_assert(sizeof(package_entry) == sizeof(RexxPackageEntry));
SAME_FIELD(package_entry, RexxPackageEntry, size, size);
SAME_FIELD(package_entry, RexxPackageEntry, api_version, apiVersion);
SAME_FIELD(package_entry, RexxPackageEntry, required_version, requiredVersion);
SAME_FIELD(package_entry, RexxPackageEntry, package_name, packageName);
SAME_FIELD(package_entry, RexxPackageEntry, package_version, packageVersion);
SAME_FIELD(package_entry, RexxPackageEntry, loader, loader);
SAME_FIELD(package_entry, RexxPackageEntry, unloader, unloader);
SAME_FIELD(package_entry, RexxPackageEntry, routines, routines);
SAME_FIELD(package_entry, RexxPackageEntry, methods, methods);

int failures = 0;

void expect(bool holds, const std::string& what) {
    if (holds) return;
    std::printf("FAIL %s\n", what.c_str());
    ++failures;
}

std::string text(const char* text) { return text == nullptr ? "(null)" : text; }

// ooRexx calls into the package through its own declarations, which have
// the package's ABI but are other C++ types: clang's check of the types of
// calls through pointers (-fsanitize=function) would take that for a fault.
#if defined(__clang__)
#define AS_OOREXX_CALLS __attribute__((no_sanitize("function")))
#else
#define AS_OOREXX_CALLS
#endif

// A call through ooRexx's routine type, as ooRexx makes it: its return
// code, then the result's text.
AS_OOREXX_CALLS std::string call(const RexxRoutineEntry& routine, const std::vector<std::string>& arguments) {
    std::vector<CONSTRXSTRING> argv;
    argv.reserve(arguments.size());
    for (const std::string& argument : arguments) argv.push_back({argument.size(), argument.c_str()});
    char buffer[RXAUTOBUFLEN];
    std::memset(buffer, '?', sizeof buffer);
    RXSTRING result = {sizeof buffer, buffer};
    auto* handler = reinterpret_cast<RexxRoutineHandler*>(routine.entryPoint);
    const std::size_t rc = handler(routine.name, argv.size(), argv.data(), "SESSION", &result);
    std::string answer = std::to_string(rc);
    if (rc == 0) answer += " " + std::string(result.strptr, result.strlength);
    if (result.strptr != buffer) answer += " (not in the buffer)";
    return answer;
}

}  // namespace

AS_OOREXX_CALLS int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    // As ooRexx loads a library (SysLibrary::load) and finds the entry
    // (LibraryPackage::getPackageTable).
    void* library = dlopen(argv[1], RTLD_LAZY);
    if (library == nullptr) {
        std::printf("FAIL %s\n", dlerror());  // NOLINT(concurrency-mt-unsafe): one thread
        return 1;
    }
    auto* get_package = reinterpret_cast<RexxPackageEntry* (*)()>(dlsym(library, "RexxGetPackage"));
    if (get_package == nullptr) {
        std::printf("FAIL no RexxGetPackage in %s\n", argv[1]);
        return 1;
    }
    const RexxPackageEntry& package = *get_package();
    expect(package.size == static_cast<int>(sizeof(RexxPackageEntry)), "size " + std::to_string(package.size));
    expect(package.apiVersion == REXX_PACKAGE_API_NO, "apiVersion " + std::to_string(package.apiVersion));
    expect(package.requiredVersion == 0, "requiredVersion " + std::to_string(package.requiredVersion));
    expect(text(package.packageName) == "ZEPOK", "packageName " + text(package.packageName));
    expect(text(package.packageVersion) == ZEPOK_VERSION, "packageVersion " + text(package.packageVersion));
    expect(package.loader == nullptr && package.unloader == nullptr && package.methods == nullptr,
           "a loader, an unloader or methods");

    // The functions in their order, then the entry that ends the table.
    const RexxRoutineEntry* routine = package.routines;
    for (const auto& function : zepok_model::functions()) {
        const std::string name = text(routine->name);
        const std::string known(function.name);
        expect(name == known, "routine " + name + std::string(" where the model has ").append(known));
        expect(routine->style == ROUTINE_CLASSIC_STYLE, name + ": style " + std::to_string(routine->style));
        // numinit and numdrop are the package's own; the others are the
        // exported functions that Regina calls.
        const bool exported = routine->entryPoint == dlsym(library, known.c_str());
        expect(exported == (function.kind != zepok_model::registration),
               name + (exported ? " is the export" : " is not the export"));
        ++routine;
    }
    expect(routine->style == 0 && routine->name == nullptr && routine->entryPoint == nullptr,
           "the table goes on after the last function");

    // Each kind called through ooRexx's routine type; numinit and numdrop
    // refuse arguments, and register and deregister nothing.
    const RexxRoutineEntry* routines = package.routines;
    const auto routine_named = [&](const std::string& name) -> const RexxRoutineEntry& {
        const RexxRoutineEntry* found = routines;
        while (found->name != nullptr && name != found->name) ++found;
        return *found;
    };
    struct row {
        const char* name;
        std::vector<std::string> arguments;
        const char* answer;
    };
    const row rows[] = {
        {"num2hex", {"d255"}, "0 FF"},         {"num2bin", {"d-1"}, "0 >11111111111111111111111111111110"},
        {"numadd", {"2", "3"}, "0 5"},         {"numsub", {"3", "5"}, "0 2"},
        {"numadd", {"7"}, "40"},               {"numinit", {}, "0 "},
        {"numinit", {""}, "40"},               {"numdrop", {}, "0 "},
        {"numdrop", {"x", "y"}, "40"},
    };
    standin_interpreter::clear();
    for (const row& r : rows) {
        const RexxRoutineEntry& found = routine_named(r.name);
        if (found.name == nullptr) continue;  // said above
        const std::string answer = call(found, r.arguments);
        expect(answer == r.answer, std::string(r.name) + " with " + std::to_string(r.arguments.size()) +
                                       " arguments: " + answer + ", expected " + r.answer);
    }
    expect(standin_interpreter::here().registered.empty() && standin_interpreter::here().deregistered.empty(),
           "numinit or numdrop of the package registered or deregistered a function");
    standin_interpreter::clear();

    std::printf("%s: %d failures\n", argv[1], failures);
    return failures == 0 ? 0 : 1;
}
