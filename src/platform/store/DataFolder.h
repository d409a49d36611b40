#pragma once
// The folder that holds everything the game saves: the preference store, save files,
// countdown files, the analytics event file and the log. Each game world (the simulator
// runs several, one per thread) has its own, reached through the thread's current folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ps {

class DataFolder {
  public:
    // A folder that is not set: every PathOf is refused.
    DataFolder() = default;
    // Uses root as given, without creating it.
    explicit DataFolder(std::filesystem::path root);

    // --data-dir when given, else $XDG_DATA_HOME/pairsiege, else ~/.local/share/pairsiege;
    // created when missing, and rid of the temporary files that killed saves left (older than a
    // minute). nullopt (logged) when no folder can be named or created.
    static std::optional<DataFolder> Open(std::string_view explicitPath = {});
    // The naming rule alone; a null or empty variable counts as unset, and a relative
    // XDG_DATA_HOME is ignored as the XDG rules require.
    static std::optional<std::filesystem::path> ResolveRoot(std::string_view explicitPath,
                                                            const char* xdgDataHome, const char* home);

    bool IsSet() const { return !root.empty(); }
    // Whether a file could be created in it when it was opened (a folder made by the
    // constructor is taken as writable); the system's reason when not.
    bool Writable() const { return writable; }
    const std::string& WhyUnwritable() const { return whyUnwritable; }
    const std::filesystem::path& Root() const { return root; }

    // The path of a file directly inside the folder. Anything but a plain file name is
    // refused (logged, nullopt), so no outside text can reach another folder.
    std::optional<std::filesystem::path> PathOf(std::string_view fileName) const;
    // Not empty, not "." , no '/', '\\', NUL or "..", at most 255 bytes.
    static bool IsPlainFileName(std::string_view name);

    // This thread's folder; a folder that is not set when none was given.
    static const DataFolder& Current();
    // The folder must outlive its time as current; nullptr clears it.
    static void SetCurrent(const DataFolder* folder);

  private:
    std::filesystem::path root;
    bool writable = true;
    std::string whyUnwritable;
};

} // namespace ps
