// Linked with every object of the world (or the news) layer and nothing above it: the link fails
// when a layer needs a symbol of a layer above it.
int main() { return 0; }
