// The program entry point of applications built on the framework: compiled into each executable that links
// qx_mfc_entry (a GUI program's C runtime calls WinMain), it hands over to AfxWinMain.
#include "mfc/afxapp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
