// BuildVersion: the version of this build, as `--version` prints it: the release tag when the
// commit has one ("0.2", "0.2-14-gabc1234"), else the project's version and the commit
// ("0.1-g6a0467a", "-dirty" when the tree had changes), else the project's version alone (a
// source tree without git).
#pragma once

namespace handhold {

const char* BuildVersion();

}  // namespace handhold
