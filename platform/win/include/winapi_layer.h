// Declarations of the Windows API functions this system's layer implements.
#pragma once

