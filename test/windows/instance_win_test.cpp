// One window per user: names, the mutex within a process, and the hand-over between two processes
// (test/windows/instance_probe.cpp plays both starts).

#include <string>

#include <gtest/gtest.h>

#include "windows/instance_win.h"
#include "common/platform.h"

namespace {

using namespace std::chrono_literals;
using brevanta::win::Instance;
using brevanta::win::instance_names;

std::wstring unique_app_id(const wchar_t* test) {
    return L"brevanta-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + test;
}

// Waits until a started owner holds `names`' mutex: starting a process under Wine takes from a tenth
// of a second to seconds on a busy machine, so no fixed wait tells when the second start may come.
// False when the owner has not taken it within `patience_ms`.
bool owner_holds(const brevanta::win::InstanceNames& names, DWORD patience_ms) {
    const DWORD start = GetTickCount();
    do {
        if (HANDLE held = OpenMutexW(SYNCHRONIZE, FALSE, names.mutex.c_str())) {
            CloseHandle(held);
            return true;
        }
        Sleep(20);
    } while (GetTickCount() - start < patience_ms);
    return false;
}

// Starts the probe beside this test program; the process handle is closed with the object.
struct Probe {
    PROCESS_INFORMATION process{};

    explicit Probe(const std::wstring& arguments) {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring path = self;
        path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"instance_probe.exe";
        std::wstring line = L"\"" + path + L"\" " + arguments;
        STARTUPINFOW start{};
        start.cb = sizeof start;
        if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process))
            ADD_FAILURE() << "cannot start the probe: " << GetLastError();
    }
    ~Probe() {
        if (!process.hProcess) return;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process.hProcess, 99);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    // The exit code, or -1 when it has not ended within `patience`.
    int exit_code(DWORD patience_ms) const {
        if (WaitForSingleObject(process.hProcess, patience_ms) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        return static_cast<int>(code);
    }
};

TEST(InstanceNames, OneFolderOneName) {
    const auto names = instance_names(L"id.brevanta.Brevanta", L"C:\\Users\\Sari\\AppData\\Local\\Brevanta");
    EXPECT_EQ(names.mutex.rfind(L"Local\\id.brevanta.Brevanta-", 0), 0u);
    EXPECT_EQ(names.mutex.find(L'\\', 6), std::wstring::npos);  // only the namespace's backslash
    EXPECT_EQ(names.window_class.find(L'\\'), std::wstring::npos);
    const auto again = instance_names(L"id.brevanta.Brevanta", L"c:\\users\\sari\\appdata\\local\\brevanta");
    EXPECT_EQ(again.mutex, names.mutex);
    EXPECT_EQ(again.window_class, names.window_class);
    const auto other = instance_names(L"id.brevanta.Brevanta", L"C:\\Users\\Budi\\AppData\\Local\\Brevanta");
    EXPECT_NE(other.mutex, names.mutex);
    EXPECT_NE(other.window_class, names.window_class);
}

TEST(Instance, FirstStartOwnsAndTheNameIsFreedWithIt) {
    const std::wstring app_id = unique_app_id(L"own");
    const auto names = instance_names(app_id, L"C:\\data");
    {
        const auto first = Instance::claim(names, app_id, 1s);
        EXPECT_TRUE(first.owner());
        // Held, and nobody's window answers: a later start gives up after its patience.
        EXPECT_THROW(Instance::claim(names, app_id, 300ms), brevanta::StartError);
    }
    EXPECT_TRUE(Instance::claim(names, app_id, 1s).owner());
}

// The installer knows no data folder: it looks for the application's running mutex, which every
// owner holds (whatever its folder) and lets go with its claim.
bool running(const std::wstring& app_id) {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, brevanta::win::running_mutex_name(app_id).c_str());
    if (mutex) CloseHandle(mutex);
    return mutex != nullptr;
}

TEST(Instance, AnOwnerIsSeenRunningByTheApplicationsNameAlone) {
    EXPECT_EQ(brevanta::win::running_mutex_name(L"id.brevanta.Brevanta"), L"Local\\id.brevanta.Brevanta.running");
    const std::wstring app_id = unique_app_id(L"running");
    EXPECT_FALSE(running(app_id));
    {
        const auto owner = Instance::claim(instance_names(app_id, L"C:\\Users\\Sari\\Brevanta"), app_id, 1s);
        ASSERT_TRUE(owner.owner());
        EXPECT_TRUE(running(app_id));
        // A start that gives up on the owner takes nothing that outlives it.
        EXPECT_THROW(Instance::claim(instance_names(app_id, L"C:\\Users\\Sari\\Brevanta"), app_id, 300ms),
                     brevanta::StartError);
        EXPECT_TRUE(running(app_id));
    }
    EXPECT_FALSE(running(app_id)) << "the running mutex outlived the claim";
}

TEST(Instance, SecondStartBringsTheOwnersWindowForwardAndEnds) {
    const std::wstring id = unique_app_id(L"hand");
    const std::wstring args = id + L" C:\\data";
    Probe owner(L"owner " + args + L" 1500");  // its window shows only 1.5 s after it owns
    ASSERT_TRUE(owner_holds(instance_names(id, L"C:\\data"), 20000)) << "the owner never owned";
    Probe second(L"second " + args);
    EXPECT_EQ(second.exit_code(20000), 0) << "the second start did not hand over";
    EXPECT_EQ(owner.exit_code(20000), 0) << "the owner's window was not brought to the front";
}

TEST(Instance, StartAfterTheOwnerEndedOwns) {
    const std::wstring id = unique_app_id(L"after");
    const std::wstring args = id + L" C:\\data";
    {
        Probe owner(L"owner " + args + L" 0");
        ASSERT_TRUE(owner_holds(instance_names(id, L"C:\\data"), 20000)) << "the owner never owned";
        Probe second(L"second " + args);
        ASSERT_EQ(second.exit_code(20000), 0);
        ASSERT_EQ(owner.exit_code(20000), 0);
    }
    EXPECT_TRUE(Instance::claim(instance_names(id, L"C:\\data"), id, 1s).owner());
}

}  // namespace
