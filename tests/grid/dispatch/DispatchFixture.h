// The smallest world of the dispatcher tests: the process's registry with a recording of every change it
// delivers, data objects without fields, and a worker-thread helper that pumps while workers run.
#ifndef TESTS_GRID_DISPATCH_DISPATCHFIXTURE_H
#define TESTS_GRID_DISPATCH_DISPATCHFIXTURE_H

#include "common/objects/DataObject.h"
#include "grid/dispatch/DispatchRegistry.h"
#include "grid/dispatch/Dispatcher.h"
#include "grid/dispatch/UpdateRecord.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

namespace QxTest
{

// A data object whose changes the test announces itself (NotifyUpdate with any id).
class CPlainObject : public Quorix::Common::CDataObject
{
};

// Records, on the dispatcher thread, every change the registry delivers, in delivery order.
class CDeliveryLog : public Quorix::GUI::CDispatchRegistry::IDeliveryObserver
{
public:
    void OnDeliver(const Quorix::GUI::UpdateRecord& record) override { records.push_back(record); }
    std::vector<Quorix::GUI::UpdateRecord> records;
};

// Installs a delivery log on the registry for each test and delivers what earlier tests left queued.
class DispatchTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    Quorix::GUI::CDispatchRegistry& Registry();
    Quorix::GUI::CDispatcher& Dispatcher();

    CDeliveryLog m_log;
};

// Takes every dispatcher message waiting in this thread's queue (to count them, or to keep changes undelivered
// while a worker runs) and hands them back in order with Deliver.
class CWaitingWakeUps
{
public:
    explicit CWaitingWakeUps(HWND hDispatcher);
    size_t Count() const { return m_messages.size(); }
    void Deliver();

private:
    std::vector<MSG> m_messages;
};

// Runs each job on its own thread while this thread pumps messages; true when all ended before the deadline.
bool RunWorkersPumping(const std::vector<std::function<void()>>& jobs, unsigned deadlineMs);

} // namespace QxTest

#endif
