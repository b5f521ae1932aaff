// Every service interface of the school base declared in this folder, in
// one list: what this side declares to the registry that checks the
// proxies received from a server, and what the GUID checks walk.
#pragma once

#include "invocation/services/DeclarationService.h"

#include <span>

// Each interface once, family by family. An interface added to this folder
// is added here (the families' lists are taken whole).
std::span<const TDeclarationService* const> DeclarationsServicesFen();

// Declares them all to TRegistreDeclarationsServices: a client accepts a
// server's proxy only for a declared service.
void DeclarerServicesFen();
