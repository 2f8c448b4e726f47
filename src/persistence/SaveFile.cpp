#include "persistence/SaveFile.h"

#include "persistence/SaveLoad.h"

namespace myrmica {

void SaveFile::DeleteFile() { SaveLoad::DeleteFile(scene()); }

} // namespace myrmica
