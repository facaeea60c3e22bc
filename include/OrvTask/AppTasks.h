/* The running cluster's three tasks (main-board link, display, head-unit link) started and stopped
 * together, always in that order: the program and anything that runs the cluster in its own
 * process (a benchmark) go through the same steps. */
#ifndef APP_TASKS_H
#define APP_TASKS_H

#include "OrvTask.h"

/* Initialises the three tasks, registers render and quit as the display task's render and quit
 * functions (no arguments), then starts the three workers. */
void AppTasks_Start(CommonFun render, CommonFun quit);

/* Asks the three tasks to stop, gives their workers 200 ms, waits for each one's quit semaphore
 * (bounded by the task) and releases them. */
void AppTasks_Stop(void);

#endif
