// Resource and command ids of the shell tests' small application (shared by its resource script and code).
#ifndef TESTS_MFC_APP_SHELLIDS_H
#define TESTS_MFC_APP_SHELLIDS_H

#define IDR_TESTFRAME 128
#define IDD_TESTABOUT 100

// Commands by the targets that handle them (view, document, template, frame, application).
#define ID_CMD_ALL 40001         // every target
#define ID_CMD_DOC_ON 40002      // document, template, frame, application
#define ID_CMD_TEMPLATE_ON 40003 // template, frame, application
#define ID_CMD_FRAME_ON 40004    // frame, application
#define ID_CMD_APP_ONLY 40005    // application
#define ID_CMD_NONE 40006        // nobody
#define ID_CMD_CHECKED 40007     // view, with an update handler that checks it while the view's switch is on
#define ID_CMD_DISABLED 40008    // frame, with an update handler that disables it

#endif
