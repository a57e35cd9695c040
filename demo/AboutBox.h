// CAboutBox: the program's about dialog.
#ifndef DEMO_ABOUTBOX_H
#define DEMO_ABOUTBOX_H

#include "mfc/afxdlgs.h"

// The dialog resource IDD_ABOUTBOX as it is; OK and Escape close it.
class CAboutBox : public CDialog
{
public:
    CAboutBox();
};

#endif
