#include "CSBGeoObjekt.h"

// The root object has no fields: nothing to transfer.
int CSBGeoObjekt::ReadFile(FILE*) { return 1; }
int CSBGeoObjekt::ReadStream(CFile*) { return 1; }
int CSBGeoObjekt::WriteFile(FILE*) const { return 1; }
int CSBGeoObjekt::WriteStream(CFile*) const { return 1; }
