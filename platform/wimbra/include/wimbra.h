// Wimbra: the 2D image generator (libWimbra.so). It keeps the one 2D graph of the process, a
// Plavox 2D control model, between its creation and its destruction.
#pragma once

class CPlavoxModel2D;

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

// Makes a 2D graph of that client size (pixels) the current one and answers 1; a current graph is
// kept as it is (the call answers 1). 0 for a width or height below 1. The mode is not used.
int Wimbra_Create2D(int width, int height, int mode);
// Destroys the current graph: 1, or 0 when there was none.
int Wimbra_Destroy(void);
// The current graph, or null.
CPlavoxModel2D* Wimbra_GetPlavox2DPtr(void);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
