// The protected rows of a new school base (principal site, empty
// alternance, unnamed room, predefined statuses ...): whoever creates a
// base declares their managers once, before its initial rows are made.
#pragma once

class TBaseXiFen;

void DeclarerArticlesInitiauxBaseXiFen(TBaseXiFen& ABase);
