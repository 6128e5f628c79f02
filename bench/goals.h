#pragma once

#include <string>

// Goals checked after every benchmark has run: each compares two figures measured in the same
// run (or one figure and a fixed budget), so the verdict holds on a noisy machine.
namespace quillbrook::bench {

// name: ratio of benchmark `measured` to benchmark `floor` must be at most `goal`.
void addRatioGoal(std::string name, std::string measured, std::string floor, double goal);
// name: the ratio a benchmark measured itself, as its counter `counter`, must be at most
// `goal`.
void addCounterGoal(std::string name, std::string benchmark, std::string counter, double goal);
// name: the time of `measured` over `budgetMs` milliseconds must be at most `goal`.
void addBudgetGoal(std::string name, std::string measured, double budgetMs, double goal);
// A ratio printed for information only.
void addRatioNote(std::string name, std::string measured, std::string floor);
// The time of `measured` over `budgetMs` milliseconds, printed for information only.
void addBudgetNote(std::string name, std::string measured, double budgetMs);

}  // namespace quillbrook::bench
