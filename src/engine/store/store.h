#pragma once

#include <string>

/// The saved game: whole numbers by key. Until `open` it lives in memory only.
namespace fw::store {

int getInt(const std::string& key, int fallback = 0);
void setInt(const std::string& key, int value);
bool getBool(const std::string& key, bool fallback = false);
void setBool(const std::string& key, bool value);

/// Loads the save file. One that cannot be read is set aside under another name and reported, never overwritten.
void open(const std::string& path);
/// Writes what has changed, aside and then renamed. The director calls it at the end of every frame.
void flush();
/// Forgets the entries and the file.
void close();

}  // namespace fw::store
