// The small menus of the shell: locality, graph, database as text, deletion,
// documentation and the question about a missing file.
#pragma once

#include "util/menu_engine.h"

namespace zemro {

const MenuDefinition& LocalityMenuDefinition();
const MenuDefinition& TextMenuDefinition();
const MenuDefinition& DeletionMenuDefinition();
const MenuDefinition& DocumentationMenuDefinition();
const MenuDefinition& MissingFileMenuDefinition();

// Picking an existing locality or originating a new one, until "Main Menu." or Esc.
void LocalitySubmenu();

// Viewing, printing or filing a database of the current locality as text. Settings
// changed meanwhile are put back on the way out.
void TextSubmenu();

// "Graph a built-up database.": the submenu that employs a database of the current
// locality (a database and an annual file not in it, then the graph) or creates one.
void GraphWhichDatabase();

// The program's two documents.
void DocumentationSubmenu();

}  // namespace zemro
