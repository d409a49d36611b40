/*
 * Forwards preference calls to the store that PreferenceStore::Current() gives at that moment, so
 * nothing is cached here and a changed current store takes effect on the next call. With none set,
 * the thread's in-memory store answers.
 */
#include "platform/store/PlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

#include <algorithm>

namespace ps {

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return PreferenceStore::Current().GetInt(key, defaultValue);
}

int PlayerPrefs::GetIntInRange(std::string_view key, int defaultValue, int least, int most) {
    const int stored = GetInt(key, defaultValue);
    // Needs least <= most. With 0 to 99, a stored 150 reads as 99; the store keeps 150, so each
    // read logs again. The default is clamped too.
    const int kept = std::clamp(stored, least, most);
    if (kept != stored)
        Log::Error("the stored \"{}\" is {}, outside {} to {}; it reads as {}", key, stored, least, most,
                   kept);
    return kept;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    PreferenceStore::Current().SetInt(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    // Types are not converted: a key last set with SetInt reads as defaultValue here, though
    // HasKey is true.
    return PreferenceStore::Current().GetFloat(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    PreferenceStore::Current().SetFloat(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return PreferenceStore::Current().GetString(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PreferenceStore::Current().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return PreferenceStore::Current().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PreferenceStore::Current().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    PreferenceStore::Current().DeleteAll();
}

bool PlayerPrefs::Save() {
    // Also true for a store held in memory only, so true does not prove that anything reached a
    // disk.
    return PreferenceStore::Current().Save();
}

} // namespace ps
