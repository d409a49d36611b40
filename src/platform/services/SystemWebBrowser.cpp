#include "platform/services/SystemWebBrowser.h"

#include "platform/core/Log.h"
#include "platform/services/PageOpening.h"
#include "platform/services/WebAddress.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace ps {

bool SystemWebBrowser::IsWebAddress(const std::string& url) {
    return WebAddress::IsPage(url);
}

bool SystemWebBrowser::Open(const std::string& url) {
    switch (BeginPageOpening(url, launch)) {
    case PageOpening::Refused:
        *outcome = Outcome::Failed;
        return false;
    case PageOpening::OnlyLogged:
        *outcome = Outcome::Opened;
        return true;
    case PageOpening::Launch:
        break;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Error("browser: cannot start xdg-open to open {}", url);
        *outcome = Outcome::Failed;
        return false;
    }
    *outcome = Outcome::Opening;
    // Reaped in the background so no zombie is left while the game runs; xdg-open exits
    // with a failure when no browser could take the page.
    // Whoever asked reads the outcome on the main loop (and says it there).
    std::thread([pid, shared = outcome] {
        int status = 0;
        const bool opened = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        *shared = opened ? Outcome::Opened : Outcome::Failed;
    }).detach();
    Log::Info("browser: xdg-open started for {}", url);
    return true;
}

} // namespace ps
