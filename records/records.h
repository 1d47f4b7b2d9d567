// The record layouts shared by the three programs, their descriptor tables and the slot library.
//   return_block.h    ReturnBlock (the return record) and form_return
//   form_sections.h   the form sections (FormSection2106 ...) and their records in memory
//   schedule_parts.h  SchPartC, SchPartD, SchPartE and sch_c_data, sch_d_data, sch_e_data
//   return_file.h     ReturnFileHeader, the head of a saved return and of prt.tmp
//   return_records.h  the registry of a return's records: one row each, in file order
//   slot_desc.h       SlotDesc / RecordDesc, the descriptor tables' row types
//   slots.h           the slot library (reads, bounded writes, clear, clean, record files)
//   exchange.h        the sch.tmp writer and reader
//   file_names.h      the names of the files the programs share
#pragma once

#include "records/form_sections.h"
#include "records/return_block.h"
#include "records/return_file.h"
#include "records/return_records.h"
#include "records/schedule_parts.h"
#include "records/slot_desc.h"
#include "records/slots.h"
#include "records/exchange.h"
#include "records/file_names.h"
