/*
 * Forwards static preference calls to the calling thread's PreferenceStore. The store is looked up
 * afresh on each call, so a change made with PreferenceStore::SetCurrent takes effect from the
 * next call on. On a thread without a store the calls land in its in-memory fallback.
 */
#include "platform/store/PlayerPrefs.h"

#include "platform/store/PreferenceStore.h"

namespace ps {

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return PreferenceStore::Current().GetInt(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    PreferenceStore::Current().SetInt(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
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

// True also when the current store has no file, so success does not prove that anything was
// persisted.
bool PlayerPrefs::Save() {
    return PreferenceStore::Current().Save();
}

} // namespace ps
