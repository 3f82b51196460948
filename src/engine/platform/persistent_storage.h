// PersistDataDirectory: makes the files just written in the data directory outlast the page where
// the platform keeps them elsewhere than on disk. A browser keeps the data directory in memory and
// copies it to its own storage (IndexedDB) from there (persistent_storage_web.cpp); on desktops the
// files are on disk already and this does nothing.
#pragma once

namespace engine {

// Call after a file in the data directory was written (and renamed into place). Returns at once;
// the copy finishes in the background, and a copy asked for meanwhile follows it.
void PersistDataDirectory();

}  // namespace engine
