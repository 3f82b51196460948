// The game's catalogue of looks: the thirteen accessories, the four hand styles and ten skin
// colours, with their coin prices. Item 0 of each kind and the first five skin colours are free.
#pragma once

namespace handhold {

class CustomisationSystem;

void AuthorCustomisationCatalogue(CustomisationSystem& catalogue);

}  // namespace handhold
