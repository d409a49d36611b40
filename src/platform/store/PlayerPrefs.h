#pragma once
// The game's way to the preference store: static calls on this thread's current store.
// Booleans are integers, 1 for true.
#include "platform/store/PreferenceStore.h"

#include <string>
#include <string_view>

namespace ps {

class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    // A counter with a sane range: a stored value outside [least, most] (a damaged or hand-edited
    // store) is logged and read as the nearest end.
    static int GetIntInRange(std::string_view key, int defaultValue, int least, int most);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
    // Writes made while one lives reach the file together, or none of them does.
    using Transaction = PreferenceStore::Transaction;
};

} // namespace ps
