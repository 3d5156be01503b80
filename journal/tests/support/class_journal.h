#pragma once

#include "store.h"

namespace journal::testing {

// A small class with known answers: its runs written into `runs`, its class lists
// into `roster` (the same store, or on a server the teacher's; a test fails on a write error):
//
// roster ТМ-21: Иванов (login ivanov), Ёлкина Анна, Сидоров; ТМ-22: Кузнецов.
// tensiq  t1 ИВАНОВ 12-20 failed at question 5: Q1 "q1*L1" wrong, Q1 right after 30 s,
//            Q2 right after 20 s, Q10 wrong
//         t2 "иванов " 12-22 solved: Q1 "q1 * L1" wrong, Q1 right after 60 s, Q2 right after 40 s
//         t3 ЕЛКИНА 12-22 left at question 3: Q1 "q1*L1" wrong, "P1" wrong, right after 120 s
//         t4 ИВАНОВ 12-23 solved, no steps
//         t5 ПЕТРОВ 12-22 (on no list): Q1 wrong, no end
// buckra  b1, b2 ИВАНОВ 12-21: deviations 12.25 % and −7.50 %; a step at 12.2 %, one at 3.1 %
// inermo  i1 ivanov 12-21 finished 85 %: task 1 right, wrong, an error; i2 12-22 finished 40 %
void write_class_journal(Store& runs, Store& roster);

}  // namespace journal::testing
