// The start and stop of the cluster's tasks, written once for the program and its benchmarks.
#include "OrvTask/AppTasks.h"

#include "OrvTask/CduCommunication.h"
#include "OrvTask/DisplayRender.h"
#include "OrvTask/MainBoardCommunication.h"

// Initialised, started, stopped and released in this order.
static const OrvTask* const gAppTasks[] = {&gMainBoardCommunication, &gDisplayRender, &gCduCommunication};

void AppTasks_Start(CommonFun render, CommonFun quit)
{
    for (const OrvTask* t : gAppTasks) t->Init();
    RegisterRenderFuncs(render, nullptr, quit, nullptr);
    for (const OrvTask* t : gAppTasks) t->Excute();
}

void AppTasks_Stop(void)
{
    // Every stop flag is raised before any wait, so that the workers wind down side by side.
    for (const OrvTask* t : gAppTasks) t->TryStop();
    OrvPlat_SleepMs(200);
    for (const OrvTask* t : gAppTasks) t->Stop();
    for (const OrvTask* t : gAppTasks) t->DeInit();
}
