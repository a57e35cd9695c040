// qx_bench: the grid and the platform's own controls on the same work, side by side.
//   qx_bench [--quick] [--case NAME]    run and print the report
//   qx_bench --list                     list the cases without running them
//   qx_bench --trial CASE SIDE N        one sample, printed for the parent run (isolated cases)
//   qx_bench --profile FILE ...         also sample the run's call stacks into FILE (tools/profile.sh)
#include "bench/BenchCase.h"
#include "bench/BenchCases.h"
#include "bench/BenchProfiler.h"
#include "bench/BenchRunner.h"
#include "bench/BenchSample.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
const int kExitUsage = 2;
const int kExitBrokenRegistry = 3;
const int kTrialArgs = 3;

int Usage()
{
    std::fprintf(stderr, "usage: qx_bench [--profile FILE] [--quick] [--case NAME] | --list | --trial CASE SIDE N\n");
    return kExitUsage;
}

// Every case declared and every side installed; a refused registration is a broken program, not a slow one.
bool BuildRegistry(QxBench::CBenchRegistry& registry)
{
    bool ok = QxBench::DeclareCases(registry);
    ok &= QxBench::AddListViewBaselines(registry);
    ok &= QxBench::AddPostMessageBaseline(registry);
    ok &= QxBench::AddGridSides(registry);
    ok &= QxBench::AddGridPaintSides(registry);
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    // A crash must end the program, never wait for a click on a dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);

    QxBench::CBenchRegistry registry;
    if (!BuildRegistry(registry))
    {
        std::fprintf(stderr, "qx_bench: a case or side was refused at registration\n");
        return kExitBrokenRegistry;
    }

    QxBench::RunOptions options;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--list") == 0)
        {
            QxBench::ListCases(registry, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--trial") == 0 && argc - i - 1 == kTrialArgs)
        {
            const int status = QxBench::RunChildTrial(registry, argv[i + 1], argv[i + 2], std::atoi(argv[i + 3]));
            QxBench::StopProfiling();
            return status;
        }
        if (std::strcmp(argv[i], "--quick") == 0)
            options.quick = true;
        else if (std::strcmp(argv[i], "--case") == 0 && i + 1 < argc)
            options.onlyCase = argv[++i];
        else if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc)
        {
            if (!QxBench::StartProfiling(argv[++i]))
            {
                std::fprintf(stderr, "qx_bench: cannot profile into %s\n", argv[i]);
                return kExitUsage;
            }
        }
        else
            return Usage();
    }
    const int failed = QxBench::RunReport(registry, options, stdout);
    QxBench::StopProfiling();
    if (failed < 0)
    {
        std::fprintf(stderr, "qx_bench: no case named %s\n", options.onlyCase.c_str());
        return kExitUsage;
    }
    return failed == 0 ? 0 : 1;
}
