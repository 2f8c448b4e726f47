/*
 * Passes the turn's save, load and delete requests to SaveLoad with this component's scene.
 */
#include "persistence/SaveFile.h"

#include "persistence/SaveLoad.h"

namespace myrmica {

void SaveFile::Save() { SaveLoad::Save(scene()); }

bool SaveFile::Load() { return SaveLoad::Load(scene()); }

void SaveFile::DeleteFile() { SaveLoad::DeleteFile(scene()); }

} // namespace myrmica
