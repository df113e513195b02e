// The world database: the record tables of nations, clubs, people and competitions.
#pragma once
