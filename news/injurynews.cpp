#include "news/injurynews.h"

void PostInjuryNews(CPlayer* /*player*/, CTeam* /*team*/, CTeam* /*opponent*/, CGame* /*game*/) {}
