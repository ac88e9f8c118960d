// ZEPOK.dll as a Windows interpreter meets it: loaded with LoadLibrary by
// its name from the program's folder, its export table exactly the rows of
// exports/ZEPOK.def and of the guide's table of ordinals, its imports only
// the system's and the interpreter's calls, each function found by its name
// and by its export ordinal, and called at the address found, with the
// stand-in regina.dll beside it serving registrations and result memory.
// On Win32 every call goes through a trampoline that measures the stack
// pointer across it: a function that is not stdcall leaves its 20 bytes of
// arguments on the stack, and the interpreter would crash later.
#include "call.h"
#include "case_file.h"
#include "guide_ordinals.h"
#include "module_definition.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zepok_test {
void PrintTo(const documented_call& c, std::ostream* os) { *os << c.where << ": " << describe(c.function.c_str(), c.arguments); }
}  // namespace zepok_test

#if defined(__i386__)
extern "C" {
// The function that zepok_host_measured_call calls next, and the stack
// pointer after its last call less the one before it: 0 when the callee
// removed its arguments, as stdcall does; -20 when it left them.
RexxFunctionHandler* zepok_host_target;
long zepok_host_drift;
APIRET APIENTRY zepok_host_measured_call(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ queue, PRXSTRING result);
}
asm(R"(
    .text
    .globl _zepok_host_measured_call@20
_zepok_host_measured_call@20:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    movl %esp, %esi
    pushl 24(%ebp)
    pushl 20(%ebp)
    pushl 16(%ebp)
    pushl 12(%ebp)
    pushl 8(%ebp)
    call *_zepok_host_target
    movl %esp, %ecx
    subl %esi, %ecx
    movl %ecx, _zepok_host_drift
    movl %esi, %esp
    popl %esi
    popl %ebp
    ret $20
)");
#endif

namespace {

using zepok_test::documented_call;
using zepok_test::function_named;
using zepok_test::package_module_definition;

HMODULE zepok_dll() {
    static const HMODULE module = LoadLibraryA("ZEPOK.dll");
    return module;
}

RexxFunctionHandler* as_handler(FARPROC address) {
    return reinterpret_cast<RexxFunctionHandler*>(reinterpret_cast<void (*)()>(address));
}

// A call of the DLL's function NAME, found by its name, judged against the
// model; on Win32 through the trampoline, whose measure must be 0.
zepok_test::verdict judge_dll_call(const std::string& name, const std::vector<zepok_test::argument>& arguments,
                                   const zepok_test::result_buffer& buffer = {}) {
    const zepok::package_function& function = function_named(name);
    RexxFunctionHandler* const found = as_handler(GetProcAddress(zepok_dll(), function.name));
    if (found == nullptr) return {{}, name + " not found in ZEPOK.dll"};
#if defined(__i386__)
    zepok_host_target = found;
    zepok_host_drift = 0;
    zepok_test::verdict v = zepok_test::judge({function.name, zepok_host_measured_call, function.kind}, arguments, buffer);
    if (zepok_host_drift != 0 && v.fault.empty())
        v.fault = "the call moved the stack pointer by " + std::to_string(zepok_host_drift) + " bytes";
    return v;
#else
    return zepok_test::judge({function.name, found, function.kind}, arguments, buffer);
#endif
}

// The loaded DLL's image, read as the loader reads it.
const unsigned char* image() { return reinterpret_cast<const unsigned char*>(zepok_dll()); }

const IMAGE_DATA_DIRECTORY& directory(int entry) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image());
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image() + dos->e_lfanew);
    return nt->OptionalHeader.DataDirectory[entry];
}

template <typename type>
const type* at(DWORD address) {
    return reinterpret_cast<const type*>(image() + address);
}

TEST(Dll, LoadsByItsNameWithTheInterpretersDll) {
    ASSERT_NE(zepok_dll(), nullptr) << "LoadLibrary(\"ZEPOK.dll\") failed: error " << GetLastError();
    EXPECT_NE(GetModuleHandleA("regina.dll"), nullptr);
}

// The export table holds the module's name and exactly the rows of the
// .def, each name at its ordinal, and no export by ordinal alone.
TEST(Dll, ExportTableIsTheModuleDefinition) {
    ASSERT_NE(zepok_dll(), nullptr);
    const auto& def = package_module_definition();
    const auto* exports = at<IMAGE_EXPORT_DIRECTORY>(directory(IMAGE_DIRECTORY_ENTRY_EXPORT).VirtualAddress);
    EXPECT_EQ(std::string(at<char>(exports->Name)), def.library + ".dll");

    std::vector<zepok_test::module_export> table;
    std::set<DWORD> named;
    const auto* names = at<DWORD>(exports->AddressOfNames);
    const auto* indexes = at<WORD>(exports->AddressOfNameOrdinals);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        table.push_back({at<char>(names[i]), static_cast<int>(exports->Base + indexes[i])});
        named.insert(indexes[i]);
    }
    const auto* addresses = at<DWORD>(exports->AddressOfFunctions);
    for (DWORD i = 0; i < exports->NumberOfFunctions; ++i)
        EXPECT_TRUE(addresses[i] == 0 || named.count(i) != 0) << "ordinal " << exports->Base + i << " has no name";

    std::vector<zepok_test::module_export> expected = def.exports;
    const auto by_ordinal = [](const auto& a, const auto& b) { return a.ordinal < b.ordinal; };
    std::sort(table.begin(), table.end(), by_ordinal);
    std::sort(expected.begin(), expected.end(), by_ordinal);
    EXPECT_EQ(table, expected);
    std::vector<zepok_test::module_export> promised = zepok_test::guide_ordinals();
    std::sort(promised.begin(), promised.end(), by_ordinal);
    EXPECT_EQ(table, promised) << "the ordinals are not those of the guide's table";
}

// What the DLL needs: the system's DLLs, and from the interpreter's
// regina.dll exactly the calls of exports/regina.def.
TEST(Dll, ImportsOnlyTheSystemAndTheInterpretersCalls) {
    ASSERT_NE(zepok_dll(), nullptr);
    std::set<std::string> dlls, from_regina;
    for (const auto* d = at<IMAGE_IMPORT_DESCRIPTOR>(directory(IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress);
         d->Name != 0; ++d) {
        const std::string dll = at<char>(d->Name);
        dlls.insert(dll);
        if (dll != "regina.dll") continue;
        for (const auto* thunk = at<IMAGE_THUNK_DATA>(d->OriginalFirstThunk); thunk->u1.AddressOfData != 0; ++thunk) {
            ASSERT_FALSE(IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal)) << "a call of regina.dll imported by its ordinal";
            from_regina.insert(at<IMAGE_IMPORT_BY_NAME>(static_cast<DWORD>(thunk->u1.AddressOfData))->Name);
        }
    }
    EXPECT_EQ(dlls, (std::set<std::string>{"KERNEL32.dll", "msvcrt.dll", "regina.dll"}));
    std::set<std::string> host_calls;
    std::istringstream listed(ZEPOK_HOST_CALLS);
    for (std::string call; std::getline(listed, call, ',');) host_calls.insert(call);
    EXPECT_EQ(from_regina, host_calls);
}

// The ordinals are those of exports/ZEPOK.def.
TEST(Dll, EachFunctionByNameAndByOrdinalIsOneAddress) {
    for (const auto& row : package_module_definition().exports) {
        const FARPROC by_name = GetProcAddress(zepok_dll(), row.name.c_str());
        const FARPROC by_ordinal = GetProcAddress(zepok_dll(), MAKEINTRESOURCEA(row.ordinal));
        EXPECT_NE(by_name, nullptr) << row.name;
        EXPECT_EQ(by_name, by_ordinal) << row.name << " and ordinal " << row.ordinal;
        // The host has the package's code too (the judge's table names it):
        // the calls must reach the DLL's.
        HMODULE owner = nullptr;
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(reinterpret_cast<void (*)()>(by_name)), &owner);
        EXPECT_EQ(owner, zepok_dll()) << row.name << " is not ZEPOK.dll's";
    }
}

// numinit and numdrop through the DLL: each goes through the whole table,
// with the stand-in regina.dll recording it, and refuses any argument.
TEST(Dll, RegistrationFunctionsServeAndRefuse) {
    for (const auto& function : zepok::package_functions) {
        if (function.kind != zepok::function_kind::registration) continue;
        for (const std::vector<zepok_test::argument>& arguments :
             {std::vector<zepok_test::argument>{}, {""}, {std::nullopt}, {"1", "2"}})
            EXPECT_EQ(judge_dll_call(function.name, arguments).fault, "") << zepok_test::describe(function.name, arguments);
    }
}

class DllCases : public testing::TestWithParam<documented_call> {};

TEST_P(DllCases, GiveTheDocumentedResult) {
    const documented_call& c = GetParam();
    const auto v = judge_dll_call(c.function, c.arguments);
    const std::string call = c.where + ": " + zepok_test::describe(c.function.c_str(), c.arguments);
    EXPECT_EQ(v.fault, "") << call;
    if (c.result)
        EXPECT_EQ(v.seen.text, *c.result) << call;
    else
        EXPECT_EQ(v.seen.rc, zepok::invalid_call) << call;
}

// A result buffer with room for the text but not its NUL, and none at
// all, are replaced by a block from the stand-in's RexxAllocateMemory;
// where that fails, the call is refused.
class DllCasesWithText : public testing::TestWithParam<documented_call> {};

TEST_P(DllCasesWithText, TooSmallBufferIsReplacedByTheInterpretersMemory) {
    const documented_call& c = GetParam();
    const std::string call = c.where + ": " + zepok_test::describe(c.function.c_str(), c.arguments);
    for (const zepok_test::result_buffer buffer :
         {zepok_test::result_buffer{false, c.result->size(), false}, zepok_test::result_buffer{true, 0, false},
          zepok_test::result_buffer{false, c.result->size(), true}}) {
        const auto v = judge_dll_call(c.function, c.arguments, buffer);
        EXPECT_EQ(v.fault, "") << call << " with a buffer of " << buffer.capacity
                               << (buffer.absent ? " (none)" : "") << (buffer.allocation_fails ? ", no memory" : "");
    }
}

std::vector<documented_call> cases_with_text() {
    std::vector<documented_call> chosen;
    for (const documented_call& c : zepok_test::documented_calls())
        if (c.result && !c.result->empty()) chosen.push_back(c);
    return chosen;
}

INSTANTIATE_TEST_SUITE_P(CaseFiles, DllCases, testing::ValuesIn(zepok_test::documented_calls()));
INSTANTIATE_TEST_SUITE_P(CaseFiles, DllCasesWithText, testing::ValuesIn(cases_with_text()));

#if defined(__i386__)
extern "C" APIRET __cdecl cdecl_handler(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result) {
    result->strlength = 0;
    return 0;
}
extern "C" APIRET APIENTRY stdcall_handler(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result) {
    result->strlength = 0;
    return 0;
}

// The trampoline's own controls: it sees a handler of the wrong
// convention, and passes one of the right convention.
TEST(Stack, TrampolineCatchesAWrongCallingConvention) {
    RXSTRING result{0, nullptr};
    zepok_host_target = reinterpret_cast<RexxFunctionHandler*>(reinterpret_cast<void (*)()>(&cdecl_handler));
    zepok_host_measured_call("CALL", 0, nullptr, "SESSION", &result);
    EXPECT_EQ(zepok_host_drift, -20);
    zepok_host_target = stdcall_handler;
    zepok_host_measured_call("CALL", 0, nullptr, "SESSION", &result);
    EXPECT_EQ(zepok_host_drift, 0);
}
#endif

}  // namespace
