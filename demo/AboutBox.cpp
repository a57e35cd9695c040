// CAboutBox.
#include "demo/AboutBox.h"

#include "demo/res/resource.h"

// Only picks the dialog template; all other behaviour is inherited from CDialog.
CAboutBox::CAboutBox() : CDialog(IDD_ABOUTBOX)
{
}
