#pragma once
#include <QString>

// A team nickname drawn at random from "nick_names.txt" in the "database" folder of the custom
// data folder (the shipped copy in the data folder when the custom one has none): the part of
// a line before its first comma. Empty when the list is missing, not UTF-8 text or gives no
// nickname; that is noted as a data-file problem ("nick_names.txt: missing", "...: not a text
// file", "...: no usable lines").
QString GetRandomNickName();
